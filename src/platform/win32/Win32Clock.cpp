/*
 * Reads the local wall-clock time from Windows and copies each SYSTEMTIME field, down to the
 * milliseconds, into the platform's LocalDateTime.
 */
#include "platform/win32/Win32Clock.h"

#include <windows.h>

namespace zelva::platform::win32 {

LocalDateTime Win32Clock::now() {
    SYSTEMTIME local{};
    GetLocalTime(&local);
    return LocalDateTime{local.wYear,   local.wMonth,  local.wDay,         local.wHour,
                         local.wMinute, local.wSecond, local.wMilliseconds};
}

}  // namespace zelva::platform::win32
