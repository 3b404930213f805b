/*
 * Implements Files with Win32 calls on UTF-8 paths converted to UTF-16. readFile returns
 * std::nullopt only for a missing file or folder and throws FileError carrying the system's
 * message for other failures, while the existence checks and removeFile report failure as false.
 * replaceFile writes a temporary file beside the target, flushes it and renames it over the
 * target, and TemporaryFile deletes the leftover if anything throws first. createDirectories walks
 * the path one separator at a time past its root, creating each folder that is missing.
 */
#include "platform/win32/Win32Files.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/Handles.h"
#include "platform/win32/Wide.h"

namespace zelva::platform::win32 {

namespace {

bool isSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

// The message reads like 'Cannot open file "C:\data\a.txt". ' followed by the system's text for
// the error code.
[[noreturn]] void throwFileError(const std::string& what, const std::string& path, DWORD errorCode) {
    throw FileError(what + " \"" + path + "\". " + systemMessage(errorCode));
}

// Where the first folder that may need creating begins: past "C:\", past
// "\\server\share\", or at 0 for a relative path.
std::size_t firstCreatableComponent(const std::wstring& path) {
    // For "\\srv\share\a" the loop stops on the separators after "srv" and "share" and returns 12,
    // the index of "a"; a path ending right after the share name returns its size.
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
        std::size_t position = 2;
        for (int skipped = 0; skipped < 2 && position < path.size(); ++skipped) {
            while (position < path.size() && !isSeparator(path[position])) {
                ++position;
            }
            ++position;
        }
        return std::min(position, path.size());
    }
    // "C:\a" gives 3, the drive-relative "C:a" gives 2.
    if (path.size() >= 2 && path[1] == L':') {
        return (path.size() >= 3 && isSeparator(path[2])) ? 3 : 2;
    }
    // path.front() needs a non-empty path, which createDirectories checks before calling; "\a"
    // gives 1.
    return isSeparator(path.front()) ? 1 : 0;
}

bool isDirectory(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The folder part of a path, "." for a bare file name.
std::wstring folderOf(const std::wstring& path) {
    // The result keeps its trailing separator: "C:\data\a.txt" gives "C:\data\".
    const auto separator = path.find_last_of(L"\\/");
    if (separator == std::wstring::npos) {
        return L".";
    }
    return path.substr(0, separator + 1);
}

void writeAll(HANDLE file, const std::string& bytes, const std::string& path) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // Each WriteFile call is capped at 1 GiB so the count fits a DWORD; the loop goes on after
        // partial writes until every byte is out.
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 30));
        DWORD done = 0;
        if (!WriteFile(file, bytes.data() + written, chunk, &done, nullptr)) {
            throwFileError("Cannot write file", path, GetLastError());
        }
        written += done;
    }
}

// Deletes the temporary file unless the replacement went through.
class TemporaryFile {
public:
    explicit TemporaryFile(std::wstring path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!kept_) {
            DeleteFileW(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::wstring& path() const { return path_; }
    void keep() { kept_ = true; }

private:
    std::wstring path_;
    // Stays false until keep(), which replaceFile calls only after the rename, so any exception
    // before that removes the temporary file.
    bool kept_ = false;
};

// Drive errors ("no disk in drive") must come back as results, not as system
// pop-ups on the customer's screen.
class QuietDriveErrors {
public:
    // The previous mode is saved here and put back by the destructor, so the change lasts only for
    // the guard's scope and only on this thread.
    QuietDriveErrors() { SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previous_); }
    ~QuietDriveErrors() { SetThreadErrorMode(previous_, nullptr); }
    QuietDriveErrors(const QuietDriveErrors&) = delete;
    QuietDriveErrors& operator=(const QuietDriveErrors&) = delete;

private:
    DWORD previous_ = 0;
};

}  // namespace

bool Win32Files::fileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(toWide(path).c_str());
    // A directory of that name counts as absent, as does any path whose attributes cannot be read.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32Files::directoryExists(const std::string& path) {
    return isDirectory(toWide(path));
}

void Win32Files::createDirectories(const std::string& path) {
    const std::wstring wide = toWide(path);
    // An empty path would leave firstCreatableComponent nothing to index, so it is rejected first.
    if (wide.empty()) {
        throw FileError("Cannot create folder \"\"");
    }
    // The loop stops at each separator and once at the end, so "a\b\c" tries "a", "a\b" and
    // "a\b\c" in that order; the <= is what includes the full path.
    for (std::size_t position = firstCreatableComponent(wide); position <= wide.size(); ++position) {
        if (position != wide.size() && !isSeparator(wide[position])) {
            continue;
        }
        const std::wstring prefix = wide.substr(0, position);
        // A prefix ending in a separator comes from a doubled or trailing separator and names no
        // new folder; folders that already exist are skipped.
        if (prefix.empty() || isSeparator(prefix.back()) || isDirectory(prefix)) {
            continue;
        }
        if (!CreateDirectoryW(prefix.c_str(), nullptr)) {
            const DWORD error = GetLastError();
            // ERROR_ALREADY_EXISTS is accepted only when the path is now a folder, which covers
            // one created concurrently; a file of that name still throws.
            if (error != ERROR_ALREADY_EXISTS || !isDirectory(prefix)) {
                throwFileError("Cannot create folder", toUtf8(prefix), error);
            }
        }
    }
}

std::optional<std::string> Win32Files::readFile(const std::string& path) {
    // Other processes may keep reading, writing or deleting the file while this handle is open.
    const UniqueHandle file(CreateFileW(toWide(path).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD error = GetLastError();
        // A missing file and a missing folder on the way both mean no file; any other open
        // failure, such as access denied, throws.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return std::nullopt;
        }
        throwFileError("Cannot open file", path, error);
    }
    std::string contents;
    char buffer[65536];
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr)) {
            throwFileError("Cannot read file", path, GetLastError());
        }
        // A zero-byte read marks the end of the file; the contents grow in 64 KiB steps until
        // then.
        if (read == 0) {
            return contents;
        }
        contents.append(buffer, read);
    }
}

void Win32Files::replaceFile(const std::string& path, const std::string& bytes) {
    const std::wstring target = toWide(path);
    wchar_t temporaryName[MAX_PATH];
    // The temporary file goes in the target's folder so the final move is a rename on the same
    // volume; with 0 as the unique number, GetTempFileNameW creates an empty file with a generated
    // name starting "zlv".
    if (GetTempFileNameW(folderOf(target).c_str(), L"zlv", 0, temporaryName) == 0) {
        throwFileError("Cannot create file", path, GetLastError());
    }
    TemporaryFile temporary(temporaryName);
    {
        // The scope closes the handle before the move, because the file is opened without sharing
        // and an open handle would block renaming it.
        const UniqueHandle file(CreateFileW(temporary.path().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) {
            throwFileError("Cannot create file", path, GetLastError());
        }
        writeAll(file.get(), bytes, path);
        // Flushing first puts the data on disk before the target name is pointed at the new file.
        if (!FlushFileBuffers(file.get())) {
            throwFileError("Cannot write file", path, GetLastError());
        }
    }
    // MOVEFILE_REPLACE_EXISTING puts the new file in place of the target in one step;
    // MOVEFILE_WRITE_THROUGH returns only once the move has reached the disk.
    if (!MoveFileExW(temporary.path().c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        throwFileError("Cannot create file", path, GetLastError());
    }
    // The temporary file is kept only after a successful move, since by then it is the target.
    temporary.keep();
}

bool Win32Files::removeFile(const std::string& path) {
    // Any failure, a missing file included, comes back as false rather than an exception.
    return DeleteFileW(toWide(path).c_str()) != 0;
}

bool Win32Files::driveReady(const std::string& root) {
    std::wstring wideRoot = toWide(root);
    if (wideRoot.empty()) {
        return false;
    }
    // GetDriveTypeW wants a root with a trailing backslash, so "D:" becomes "D:\".
    if (!isSeparator(wideRoot.back())) {
        wideRoot += L'\\';
    }
    const QuietDriveErrors quiet;
    const UINT type = GetDriveTypeW(wideRoot.c_str());
    // Unknown or nonexistent roots are not ready; for removable media GetVolumeInformationW then
    // fails while no disk is in, with QuietDriveErrors keeping that from raising a dialog.
    if (type == DRIVE_UNKNOWN || type == DRIVE_NO_ROOT_DIR) {
        return false;
    }
    return GetVolumeInformationW(wideRoot.c_str(), nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0) != 0;
}

}  // namespace zelva::platform::win32
