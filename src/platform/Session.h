#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zelva::platform {

// A held named object; releasing it closes the handle.
class InstanceMarker {
public:
    virtual ~InstanceMarker() = default;
};

// Mandatory integrity levels of a process token.
inline constexpr std::uint32_t kLowIntegrity = 0x1000;
inline constexpr std::uint32_t kMediumIntegrity = 0x2000;
inline constexpr std::uint32_t kHighIntegrity = 0x3000;
inline constexpr std::uint32_t kSystemIntegrity = 0x4000;

// The Windows session and the process in it.
class Session {
public:
    virtual ~Session() = default;

    virtual int osMajorVersion() = 0;

    // Creates (or opens) the named mutex and holds it until the result is destroyed.
    virtual std::unique_ptr<InstanceMarker> createInstanceMarker(const std::string& name) = 0;

    // Folder of the program file, with its trailing backslash.
    virtual std::string programFolder() = 0;

    // Enables the shutdown privilege and, only when that worked, logs the user off
    // at once (forced), then disables the privilege again. False when nothing was done.
    virtual bool forceLogoff() = 0;

    // The integrity level of this process (the last sub-authority of its token's
    // label, e.g. kMediumIntegrity); nullopt when it cannot be read.
    virtual std::optional<std::uint32_t> integrityLevel() = 0;

    // The name of the logged-on Windows user.
    virtual std::string userName() = 0;

    // The user's temporary folder, with its trailing backslash.
    virtual std::string tempFolder() = 0;

    // Opens a file or address with the program Windows associates with it.
    // False when Windows could not.
    virtual bool openWithDefaultProgram(const std::string& target, bool maximized) = 0;
};

inline bool isVistaOrLater(Session& session) {
    return session.osMajorVersion() > 5;
}

}  // namespace zelva::platform
