// The Windows side of the password and usage-record cross-check: the same core
// code as zelva.exe on CNG, the registry and Win32 files. Commands are listed in
// check_commands.h.

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include "check_commands.h"
#include "platform/win32/CngCrypto.h"
#include "platform/win32/Wide.h"
#include "platform/win32/Win32Files.h"
#include "platform/win32/Win32Registry.h"

int wmain(int argc, wchar_t** argv) {
    // Bytes out exactly as written: UTF-8, "\n" not turned into "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.push_back(zelva::platform::win32::toUtf8(argv[i]));
    }
    zelva::platform::win32::CngCrypto crypto;
    zelva::platform::win32::Win32Files files;
    zelva::platform::win32::Win32Registry registry;
    zelva::e2e::CheckPlatform platform{crypto, files, registry};
    return zelva::e2e::runCheckCommandSafely(args, platform);
}
