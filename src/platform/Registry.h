#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Errors.h"

namespace zelva::platform {

// String values under HKEY_CURRENT_USER. Key paths use backslashes; key paths and
// value names compare case-insensitively, as on Windows. Every call opens the key,
// does its work and closes it again.
class Registry {
public:
    virtual ~Registry() = default;

    // The value, or nullopt when the key or the value does not exist.
    // Throws RegistryError naming the value when it exists with a non-string type.
    virtual std::optional<std::string> readString(const std::string& key, const std::string& name) = 0;

    // Creates the key when missing; throws RegistryError naming the value on failure.
    virtual void writeString(const std::string& key, const std::string& name, const std::string& value) = 0;

    // Removes a value; a missing value is no error.
    virtual void deleteValue(const std::string& key, const std::string& name) = 0;

    // Creates the key (and its parents) when missing; false when that is impossible.
    virtual bool createKey(const std::string& key) = 0;

    virtual bool keyExists(const std::string& key) = 0;
};

}  // namespace zelva::platform
