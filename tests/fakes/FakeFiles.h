#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/Files.h"

namespace zelva::fakes {

// Thrown by FakeFiles when a simulated power cut stops the program mid-write.
class PowerCut : public std::runtime_error {
  public:
    PowerCut() : std::runtime_error("power cut") {}
};

// An in-memory file system with Windows path rules (case-insensitive, runs of
// backslashes read as one, "/" read as "\") and faults to inject. replaceFile
// works like the real ones: the bytes go to a temporary file in the same folder,
// which then takes the place of the target in one step.
class FakeFiles : public platform::Files {
  public:
    bool fileExists(const std::string& path) override;
    bool directoryExists(const std::string& path) override;
    void createDirectories(const std::string& path) override;
    std::optional<std::string> readFile(const std::string& path) override;
    void replaceFile(const std::string& path, const std::string& bytes) override;
    bool removeFile(const std::string& path) override;
    bool driveReady(const std::string& root) override;

    // Test helpers.
    void putFile(const std::string& path, const std::string& bytes);  // creates the folders too
    std::optional<std::string> content(const std::string& path) const;
    std::set<std::string> filePaths() const;  // normalised, lower-cased
    std::set<std::string> readyDrives = {"c:"};

    // Faults. While set, every read of an existing file fails.
    bool failReads = false;
    // While set, writing the temporary file fails (disk full) with FileError.
    bool failWrites = false;
    // When set, the next replaceFile writes only this many bytes of the temporary
    // file, leaves it behind and throws PowerCut; the flag then clears itself.
    std::optional<std::size_t> cutPowerAfterBytes;

  private:
    static std::string normalised(const std::string& path);
    static std::string parentOf(const std::string& normalisedPath);
    std::map<std::string, std::string> files_;  // normalised path -> bytes
    std::set<std::string> directories_;         // normalised paths
    unsigned temporaryCounter_ = 0;
};

}  // namespace zelva::fakes
