# Cross-build for 64-bit Windows with Debian's mingw-w64.
# The -posix compilers are used because their libstdc++ has std::thread and
# std::mutex (the -win32 flavour lacks them).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZELVA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZELVA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZELVA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZELVA_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${ZELVA_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${ZELVA_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# Headers and libraries come from the mingw sysroot only; programs (windres,
# code generators) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${ZELVA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Release at -O2 instead of CMake's -O3: at -O3, GCC 12 reports false
# -Wrestrict warnings inside libstdc++'s std::string code, and the build is
# kept warning-free.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "")
