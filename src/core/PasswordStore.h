#pragma once

#include <string>
#include <string_view>

#include "core/PasswordHash.h"
#include "platform/Crypto.h"
#include "platform/Registry.h"

namespace zelva::core {

enum class OperatorRole { None, Employee, Administrator };

// The two stored values as they are in the registry: protected, plain text of an
// earlier installation, or empty when the password is not registered.
struct StoredPasswords {
    std::string employee;
    std::string administrator;
};

struct EntryCheck {
    OperatorRole role = OperatorRole::None;
    // The entry upper-cased; the calling window puts it back into its field.
    std::string normalisedEntry;
};

// Replaces "a".."z" with "A".."Z" and leaves every other byte alone, so accented
// letters keep their case. Works on UTF-8 and Windows-1252 alike.
std::string upperCaseAscii(std::string_view text);

// The bytes of the password file made from a stored value: the value's
// Windows-1252 bytes scrambled with the password key, then upper-cased. The
// checks in file mode compare an entry against exactly this.
std::string passwordFileBytes(const std::string& storedValue);

// The administrator's and the employee's passwords, kept in the current user's
// registry. Nothing is cached: every call reads the registry anew, so a change
// is in force at the next check. All texts in and out are UTF-8; the bytes that
// are hashed or scrambled are their Windows-1252 form.
class PasswordStore {
  public:
    static constexpr std::string_view kKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
    static constexpr std::string_view kAdministratorValue = "Proini";
    static constexpr std::string_view kEmployeeValue = "Proini2";

    PasswordStore(platform::Registry& registry,
                  platform::Crypto& crypto,
                  unsigned hashIterations = kPasswordHashIterations);

    // A value that is missing or cannot be read (wrong type, key not readable)
    // reads as empty.
    StoredPasswords readPasswords() const;

    // Store the protected form of `text`, with a new salt each time. The key is
    // opened as it is and never created; a failed write throws RegistryError and
    // leaves the previous value.
    void setAdministratorPassword(const std::string& text);
    void setEmployeePassword(const std::string& text);

    // Protected value: the entry hashed with its salt gives its hash. Plain value:
    // the entry equals the value upper-cased. Empty value: only the empty entry.
    bool matchesStored(const std::string& entry, const std::string& storedValue) const;

    // The one check of every password window. `passwordFromFile` is the window's
    // flag: it selects file mode and is cleared here.
    EntryCheck checkEntry(const std::string& entry, bool& passwordFromFile) const;

  private:
    void storePassword(std::string_view valueName, const std::string& text);
    std::string readValue(std::string_view valueName) const;

    platform::Registry& registry_;
    platform::Crypto& crypto_;
    unsigned hashIterations_;
};

}  // namespace zelva::core
