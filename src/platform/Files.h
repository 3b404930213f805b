#pragma once

#include <optional>
#include <string>

#include "platform/Errors.h"

namespace zelva::platform {

// Files and folders. Paths are UTF-8 Windows paths (backslash separators); the
// native implementation maps them onto its own file system. Contents are bytes.
class Files {
public:
    virtual ~Files() = default;

    virtual bool fileExists(const std::string& path) = 0;
    virtual bool directoryExists(const std::string& path) = 0;

    // Creates the folder and every missing parent; throws FileError on failure.
    virtual void createDirectories(const std::string& path) = 0;

    // The whole file, or nullopt when it does not exist; throws FileError when it
    // exists but cannot be read.
    virtual std::optional<std::string> readFile(const std::string& path) = 0;

    // Writes the bytes to a temporary file in the same folder, flushes it to the
    // disk and puts it in place of `path` in one step, so a reader or a power cut
    // sees either the old or the new content. Throws FileError on failure and
    // leaves the old file untouched.
    virtual void replaceFile(const std::string& path, const std::string& bytes) = 0;

    // Deletes a file; false when it did not exist or could not be deleted.
    virtual bool removeFile(const std::string& path) = 0;

    // Whether the drive holding `path` (e.g. "E:\") is present and ready.
    virtual bool driveReady(const std::string& root) = 0;
};

}  // namespace zelva::platform
