#pragma once

#include "platform/Files.h"

namespace zelva::platform::posix {

// Files on the native file system. Windows paths are taken as they come with
// every backslash read as "/", so "C:\Zelva\Dados" is the relative folder
// "C:/Zelva/Dados" and "/tmp\Dados" is "/tmp/Dados".
class PosixFiles : public Files {
  public:
    bool fileExists(const std::string& path) override;
    bool directoryExists(const std::string& path) override;
    void createDirectories(const std::string& path) override;
    std::optional<std::string> readFile(const std::string& path) override;
    void replaceFile(const std::string& path, const std::string& bytes) override;
    bool removeFile(const std::string& path) override;
    bool driveReady(const std::string& root) override;
};

}  // namespace zelva::platform::posix
