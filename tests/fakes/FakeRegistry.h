#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/Registry.h"

namespace zelva::fakes {

// An in-memory HKEY_CURRENT_USER that keeps value types, so tests can plant a
// value of the wrong type. Keys and names compare case-insensitively.
class FakeRegistry : public platform::Registry {
public:
    enum class Type { String, Dword };

    std::optional<std::string> readString(const std::string& key, const std::string& name) override;
    void writeString(const std::string& key, const std::string& name, const std::string& value) override;
    void deleteValue(const std::string& key, const std::string& name) override;
    bool createKey(const std::string& key) override;
    bool keyExists(const std::string& key) override;

    // Test helpers.
    void setDword(const std::string& key, const std::string& name, unsigned value);
    std::map<std::string, std::string> values(const std::string& key) const;  // lower-cased names
    // While set, creating or writing under any key fails like a denied access.
    bool denyWrites = false;

private:
    struct Value {
        Type type = Type::String;
        std::string text;
    };
    static std::string fold(const std::string& text);
    std::map<std::string, std::map<std::string, Value>> keys_;  // folded key -> folded name -> value
};

}  // namespace zelva::fakes
