/*
 * Answers questions about the running program and the user's session through Win32: OS major
 * version, program and temp folders, user name and integrity level. It also creates a named mutex
 * wrapped in an InstanceMarker, forces a logoff with the shutdown privilege enabled for just that
 * call, and opens targets with their default program. Failures come back as 0, empty strings,
 * std::nullopt or false rather than exceptions.
 */
#include "platform/win32/Win32Session.h"

#include <windows.h>
#include <lmcons.h>
#include <shellapi.h>

#include <vector>

#include "platform/win32/Handles.h"
#include "platform/win32/Wide.h"

namespace zelva::platform::win32 {

namespace {

class MutexMarker : public InstanceMarker {
public:
    // The marker owns the mutex handle, so this process's handle to the named mutex closes when
    // the marker is destroyed.
    explicit MutexMarker(HANDLE mutex) : mutex_(mutex) {}

private:
    UniqueHandle mutex_;
};

bool setShutdownPrivilege(HANDLE token, bool enabled) {
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    // The same call enables or disables SeShutdownPrivilege, depending on enabled.
    privileges.Privileges[0].Attributes = enabled ? SE_PRIVILEGE_ENABLED : 0;
    if (!LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid)) {
        return false;
    }
    return AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) != 0;
}

}  // namespace

int Win32Session::osMajorVersion() {
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    // 0 reports failure; GetVersionExW answers according to the program's compatibility manifest,
    // which need not be the running Windows version.
    if (!GetVersionExW(&version)) {
        return 0;
    }
    return static_cast<int>(version.dwMajorVersion);
}

std::unique_ptr<InstanceMarker> Win32Session::createInstanceMarker(const std::string& name) {
    return std::make_unique<MutexMarker>(CreateMutexW(nullptr, FALSE, toWide(name).c_str()));
}

std::string Win32Session::programFolder() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return {};
        }
        // A length equal to the buffer size means the path was cut off, so the buffer doubles and
        // the call repeats; the result keeps its trailing backslash, as in "C:\App\".
        if (length < buffer.size()) {
            std::wstring path(buffer.data(), length);
            return toUtf8(path.substr(0, path.find_last_of(L'\\') + 1));
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool Win32Session::forceLogoff() {
    UniqueHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.receive())) {
        return false;
    }
    if (!setShutdownPrivilege(token.get(), true)) {
        return false;
    }
    // EWX_FORCE logs off without waiting for other programs; the privilege is turned off again
    // whatever the result.
    const bool loggingOff = ExitWindowsEx(EWX_LOGOFF | EWX_FORCE, 0) != 0;
    setShutdownPrivilege(token.get(), false);
    return loggingOff;
}

std::optional<std::uint32_t> Win32Session::integrityLevel() {
    UniqueHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.receive())) {
        return std::nullopt;
    }
    DWORD size = 0;
    // This first call only reports the size needed.
    GetTokenInformation(token.get(), TokenIntegrityLevel, nullptr, 0, &size);
    if (size == 0) {
        return std::nullopt;
    }
    // The label holds a SID, so the buffer must be aligned like one.
    std::vector<DWORD> buffer((size + sizeof(DWORD) - 1) / sizeof(DWORD));
    // Rounding up covers sizes that are not multiples of four: 22 bytes take 6 DWORDs.
    if (!GetTokenInformation(token.get(), TokenIntegrityLevel, buffer.data(), size, &size)) {
        return std::nullopt;
    }
    const auto* label = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(buffer.data());
    const PSID sid = label->Label.Sid;
    const UCHAR count = *GetSidSubAuthorityCount(sid);
    if (count == 0) {
        return std::nullopt;
    }
    // The last subauthority of the label's SID holds the integrity level.
    return static_cast<std::uint32_t>(*GetSidSubAuthority(sid, count - 1u));
}

std::string Win32Session::userName() {
    wchar_t name[UNLEN + 1];
    DWORD size = UNLEN + 1;
    // size includes room for the terminating NUL; a failure gives an empty name.
    if (!GetUserNameW(name, &size)) {
        return {};
    }
    return toUtf8(name);
}

std::string Win32Session::tempFolder() {
    wchar_t path[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, path);
    // A result above MAX_PATH is the size the path would need, meaning the buffer was too small.
    if (length == 0 || length > MAX_PATH) {
        return {};
    }
    return toUtf8(std::wstring(path, length));
}

bool Win32Session::openWithDefaultProgram(const std::string& target, bool maximized) {
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, nullptr, toWide(target).c_str(), nullptr,
                                                                nullptr, maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL));
    // ShellExecuteW returns a value above 32 on success and an error code of 32 or less on
    // failure.
    return result > 32;
}

}  // namespace zelva::platform::win32
