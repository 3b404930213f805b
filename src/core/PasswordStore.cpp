/*
 * Keeps the administrator and employee passwords in one registry key and decides which role an
 * entered password grants. Writes go through storePassword, which turns the UTF-8 text into
 * Windows-1252 and stores a salted protected form; reads return whatever text is stored, with any
 * read failure becoming empty. checkEntry reads both values afresh and upper-cases the entry. It
 * then either compares the entry with the scrambled file bytes of each value (file mode) or hands
 * it to matchesStored, which handles protected, older plain and empty values. In both modes the
 * administrator is tried before the employee.
 */
#include "core/PasswordStore.h"

#include "core/PasswordCipher.h"
#include "core/Windows1252.h"

namespace zelva::core {

// Only bytes 'a'..'z' change, and every byte of a multi-byte UTF-8 sequence is 0x80 or above, so
// such sequences pass through intact: "ação" becomes "AçãO".
std::string upperCaseAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

// The value is converted before scrambling and upper-cased after it, so any 'a'..'z' among the
// scrambled bytes is raised too; checkEntry upper-cases the entry before comparing with this
// result.
std::string passwordFileBytes(const std::string& storedValue) {
    return upperCaseAscii(PasswordCipher::scramble(utf8ToWindows1252(storedValue), PasswordCipher::passwordKey));
}

PasswordStore::PasswordStore(platform::Registry& registry, platform::Crypto& crypto, unsigned hashIterations)
    : registry_(registry), crypto_(crypto), hashIterations_(hashIterations) {}

// A RegistryError and a missing value both come back as the empty string, which the checks read as
// "no password registered".
std::string PasswordStore::readValue(std::string_view valueName) const {
    try {
        return registry_.readString(std::string(kKey), std::string(valueName)).value_or(std::string());
    } catch (const platform::RegistryError&) {
        return {};
    }
}

StoredPasswords PasswordStore::readPasswords() const {
    StoredPasswords stored;
    stored.employee = readValue(kEmployeeValue);
    stored.administrator = readValue(kAdministratorValue);
    return stored;
}

// The key is checked before protectPassword runs, so a missing key throws before any salting or
// hashing, and the key is never created here.
void PasswordStore::storePassword(std::string_view valueName, const std::string& text) {
    const std::string key(kKey);
    if (!registry_.keyExists(key)) {
        throw platform::RegistryError("Failed to open key '" + key + "' to set '" + std::string(valueName) + "'");
    }
    const ProtectedPassword value = protectPassword(crypto_, utf8ToWindows1252(text), hashIterations_);
    registry_.writeString(key, std::string(valueName), formatProtectedPassword(value));
}

void PasswordStore::setAdministratorPassword(const std::string& text) {
    storePassword(kAdministratorValue, text);
}

void PasswordStore::setEmployeePassword(const std::string& text) {
    storePassword(kEmployeeValue, text);
}

// A value that parses as protected is verified against the entry's Windows-1252 bytes. Any other
// non-empty value is taken as plain text and compared byte for byte after it is upper-cased, so
// only an entry already in upper case can match it.
bool PasswordStore::matchesStored(const std::string& entry, const std::string& storedValue) const {
    if (storedValue.empty()) {
        return entry.empty();
    }
    const std::string entryBytes = utf8ToWindows1252(entry);
    if (const auto value = parseProtectedPassword(storedValue)) {
        return verifyPassword(crypto_, *value, entryBytes);
    }
    return entryBytes == upperCaseAscii(utf8ToWindows1252(storedValue));
}

EntryCheck PasswordStore::checkEntry(const std::string& entry, bool& passwordFromFile) const {
    const StoredPasswords stored = readPasswords();
    // The flag is copied and then cleared before any return, so file mode covers this one check
    // only.
    const bool fileMode = passwordFromFile;
    passwordFromFile = false;

    EntryCheck check;
    check.normalisedEntry = upperCaseAscii(entry);
    // Once an administrator password is registered, an empty entry never grants a role, even when
    // the employee value is empty.
    if (!stored.administrator.empty() && check.normalisedEntry.empty()) {
        return check;
    }
    if (fileMode) {
        const std::string entryBytes = utf8ToWindows1252(check.normalisedEntry);
        if (entryBytes == passwordFileBytes(stored.administrator)) {
            check.role = OperatorRole::Administrator;
        } else if (entryBytes == passwordFileBytes(stored.employee)) {
            check.role = OperatorRole::Employee;
        }
        return check;
    }
    // Outside file mode, an empty administrator value lets an empty entry match at once and grant
    // Administrator.
    if (matchesStored(check.normalisedEntry, stored.administrator)) {
        check.role = OperatorRole::Administrator;
    } else if (matchesStored(check.normalisedEntry, stored.employee)) {
        check.role = OperatorRole::Employee;
    }
    return check;
}

}  // namespace zelva::core
