/*
 * Stores values in nested maps keyed by lower-cased key and name, with each value carrying its
 * type. Reads throw on a type mismatch and writes honour denyWrites, while setDword and values let
 * tests plant and inspect data directly.
 */
#include "fakes/FakeRegistry.h"

#include <cctype>

namespace zelva::fakes {

std::string FakeRegistry::fold(const std::string& text) {
    std::string folded = text;
    for (char& c : folded) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return folded;
}

std::optional<std::string> FakeRegistry::readString(const std::string& key, const std::string& name) {
    // A missing key or name gives nullopt; only a value of the wrong type throws.
    auto k = keys_.find(fold(key));
    if (k == keys_.end()) {
        return std::nullopt;
    }
    auto v = k->second.find(fold(name));
    if (v == k->second.end()) {
        return std::nullopt;
    }
    if (v->second.type != Type::String) {
        throw platform::RegistryError("Invalid data type for '" + name + "'");
    }
    return v->second.text;
}

void FakeRegistry::writeString(const std::string& key, const std::string& name, const std::string& value) {
    if (denyWrites) {
        throw platform::RegistryError("Failed to set data for '" + name + "'");
    }
    // Writing creates the key implicitly, with no createKey call needed.
    keys_[fold(key)][fold(name)] = Value{Type::String, value};
}

void FakeRegistry::deleteValue(const std::string& key, const std::string& name) {
    auto k = keys_.find(fold(key));
    if (k != keys_.end()) {
        k->second.erase(fold(name));
    }
}

bool FakeRegistry::createKey(const std::string& key) {
    if (denyWrites) {
        // Under denyWrites nothing is created, and the result is true only if the key already
        // exists.
        return keyExists(key);
    }
    keys_[fold(key)];
    return true;
}

bool FakeRegistry::keyExists(const std::string& key) {
    return keys_.count(fold(key)) != 0;
}

void FakeRegistry::setDword(const std::string& key, const std::string& name, unsigned value) {
    // DWORDs are stored as decimal text, so values() shows 5 as "5". This path ignores denyWrites.
    keys_[fold(key)][fold(name)] = Value{Type::Dword, std::to_string(value)};
}

std::map<std::string, std::string> FakeRegistry::values(const std::string& key) const {
    std::map<std::string, std::string> result;
    auto k = keys_.find(fold(key));
    if (k != keys_.end()) {
        for (const auto& [name, value] : k->second) {
            result[name] = value.text;
        }
    }
    return result;
}

}  // namespace zelva::fakes
