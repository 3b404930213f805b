/*
 * Declares Session over Win32 for version, folders, user identity, logoff and launching files with
 * the shell.
 */
#pragma once

#include "platform/Session.h"

namespace zelva::platform::win32 {

class Win32Session : public Session {
public:
    int osMajorVersion() override;
    std::unique_ptr<InstanceMarker> createInstanceMarker(const std::string& name) override;
    std::string programFolder() override;
    bool forceLogoff() override;
    std::optional<std::uint32_t> integrityLevel() override;
    std::string userName() override;
    std::string tempFolder() override;
    bool openWithDefaultProgram(const std::string& target, bool maximized) override;
};

}  // namespace zelva::platform::win32
