/*
 * Declares Registry over the Win32 registry API; keys are paths below HKEY_CURRENT_USER and values
 * are strings.
 */
#pragma once

#include "platform/Registry.h"

namespace zelva::platform::win32 {

// HKEY_CURRENT_USER through the registry API; REG_SZ values only.
class Win32Registry : public Registry {
public:
    std::optional<std::string> readString(const std::string& key, const std::string& name) override;
    void writeString(const std::string& key, const std::string& name, const std::string& value) override;
    void deleteValue(const std::string& key, const std::string& name) override;
    bool createKey(const std::string& key) override;
    bool keyExists(const std::string& key) override;
};

}  // namespace zelva::platform::win32
