#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Session.h"

namespace zelva::fakes {

// A session whose answers the test sets and whose requests it reads back.
class FakeSession : public platform::Session {
public:
    int osMajorVersion() override { return osMajor; }
    std::unique_ptr<platform::InstanceMarker> createInstanceMarker(const std::string& name) override;
    std::string programFolder() override { return programFolderPath; }
    bool forceLogoff() override;
    std::optional<std::uint32_t> integrityLevel() override { return integrity; }
    std::string userName() override { return windowsUserName; }
    std::string tempFolder() override { return tempFolderPath; }
    bool openWithDefaultProgram(const std::string& target, bool maximized) override;

    // Markers created and not yet released.
    int markersHeld() const { return *held_; }

    int osMajor = 6;
    std::string programFolderPath = "C:\\Zelva\\";
    std::optional<std::uint32_t> integrity = platform::kHighIntegrity;
    std::string windowsUserName = "Cliente";
    std::string tempFolderPath = "C:\\Temp\\";
    // While set, the shutdown privilege cannot be enabled and no log-off happens.
    bool privilegeFails = false;

    int logoffCount = 0;
    std::vector<std::string> markersCreated;
    std::vector<std::pair<std::string, bool>> opened;  // target, maximised

private:
    std::shared_ptr<int> held_ = std::make_shared<int>(0);
};

}  // namespace zelva::fakes
