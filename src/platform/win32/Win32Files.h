/*
 * Declares Files over the Win32 file API; paths are UTF-8 strings, and readFile and replaceFile
 * move whole files as byte strings.
 */
#pragma once

#include "platform/Files.h"

namespace zelva::platform::win32 {

class Win32Files : public Files {
public:
    bool fileExists(const std::string& path) override;
    bool directoryExists(const std::string& path) override;
    void createDirectories(const std::string& path) override;
    std::optional<std::string> readFile(const std::string& path) override;
    void replaceFile(const std::string& path, const std::string& bytes) override;
    bool removeFile(const std::string& path) override;
    bool driveReady(const std::string& root) override;
};

}  // namespace zelva::platform::win32
