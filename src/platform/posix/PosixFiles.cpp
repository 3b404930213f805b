/*
 * Implements Files with POSIX calls, after turning every backslash into a slash. Reads and writes
 * loop over partial transfers and retry interrupted calls. replaceFile writes a hidden temporary
 * file beside the target, syncs and closes it, renames it over the target and then syncs the
 * folder. Two guards handle the failure paths: TemporaryFile unlinks the temporary when anything
 * throws before the rename, and FileDescriptor closes the descriptor on every path.
 */
#include "platform/posix/PosixFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace zelva::platform::posix {
namespace {

std::string nativePath(const std::string& path) {
    std::string native = path;
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

[[noreturn]] void throwFileError(const std::string& what, const std::string& path, int error) {
    throw FileError(what + " '" + path + "': " + std::strerror(error));
}

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { release(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now; false (with errno set) when the close reported an error, which
    // for a written file can mean the data did not reach the disk.
    bool release() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

// The temporary file until it has been renamed into place.
class TemporaryFile {
  public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }
    // Called only once the rename has succeeded, so the destructor does not unlink the file that
    // now carries the target's name.
    void keep() { path_.clear(); }

  private:
    std::string path_;
};

// A write may take fewer bytes than asked, so it loops until all are written. An interrupted write
// is retried; any other error returns false with errno set.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable.
void syncFolder(const std::string& folder) {
    // A folder that cannot be opened is skipped: by this point the new content is already in
    // place.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.valid()) {
        ::fsync(directory.get());
    }
}

}  // namespace

bool PosixFiles::fileExists(const std::string& path) {
    struct stat info {};
    return ::stat(nativePath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool PosixFiles::directoryExists(const std::string& path) {
    struct stat info {};
    return ::stat(nativePath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void PosixFiles::createDirectories(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(nativePath(path), error);
    // The second check turns every case where no folder ends up at the path into a FileError. Its
    // text is "not a folder" when no error code was set.
    if (error || !directoryExists(path)) {
        throw FileError("Cannot create the folder '" + path + "': " + (error ? error.message() : "not a folder"));
    }
}

std::optional<std::string> PosixFiles::readFile(const std::string& path) {
    FileDescriptor file(::open(nativePath(path).c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) {
        // A missing file, or a path that passes through something that is not a folder, counts as
        // absent. Other open failures throw.
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        throwFileError("Cannot open", path, errno);
    }
    std::string content;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwFileError("Cannot read", path, errno);
        }
        if (n == 0) {
            break;
        }
        content.append(buffer.data(), static_cast<std::size_t>(n));
    }
    return content;
}

void PosixFiles::replaceFile(const std::string& path, const std::string& bytes) {
    const std::filesystem::path target(nativePath(path));
    // A bare file name has no parent, so the current folder holds the temporary file and is the
    // folder that gets synced.
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    // For example, "data\x.cfg" gives "data/.x.cfg.XXXXXX", and mkstemp replaces the six Xs to
    // create a new, unique file.
    std::string temporaryName =
        (std::filesystem::path(folder) / ("." + target.filename().string() + ".XXXXXX")).string();

    FileDescriptor file(::mkstemp(temporaryName.data()));
    if (!file.valid()) {
        throwFileError("Cannot write", path, errno);
    }
    TemporaryFile temporary(temporaryName);

    // A replaced file keeps its permissions; a new one gets the usual ones.
    struct stat existing {};
    // mkstemp creates the file with mode 0600, so it is widened here. Masking with 07777 keeps the
    // permission and special bits and drops the file type. The umask can only be read by setting
    // it, so it is put back at once.
    if (::stat(target.c_str(), &existing) == 0) {
        ::fchmod(file.get(), existing.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(file.get(), 0666 & ~mask);
    }

    // The data must reach the disk and the close must succeed before the rename; otherwise a crash
    // could leave the target holding incomplete content.
    if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0 || !file.release()) {
        throwFileError("Cannot write", path, errno);
    }
    // A rename within one folder replaces the target in one step. When it fails, the guard deletes
    // the temporary and the target stays as it was.
    if (::rename(temporaryName.c_str(), target.c_str()) != 0) {
        throwFileError("Cannot replace", path, errno);
    }
    temporary.keep();
    syncFolder(folder);
}

bool PosixFiles::removeFile(const std::string& path) {
    return ::unlink(nativePath(path).c_str()) == 0;
}

bool PosixFiles::driveReady(const std::string& root) {
    return directoryExists(root);
}

}  // namespace zelva::platform::posix
