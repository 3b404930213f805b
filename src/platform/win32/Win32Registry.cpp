/*
 * Reads and writes REG_SZ values under HKEY_CURRENT_USER, with UTF-8 key and value names converted
 * to UTF-16. openKey and createKeyFor return the handle and report the API status through an out
 * parameter, which each method checks before using the handle. A missing key or value reads as
 * std::nullopt and makes deleteValue do nothing; other failures throw RegistryError with the
 * system's text, and createKey and keyExists report only success.
 */
#include "platform/win32/Win32Registry.h"

#include <windows.h>

#include <vector>

#include "platform/win32/Handles.h"
#include "platform/win32/Wide.h"

namespace zelva::platform::win32 {

namespace {

// Opens an existing key only, relative to HKEY_CURRENT_USER; a missing key leaves status at
// ERROR_FILE_NOT_FOUND.
UniqueHKey openKey(const std::string& key, REGSAM access, LSTATUS& status) {
    UniqueHKey handle;
    status = RegOpenKeyExW(HKEY_CURRENT_USER, toWide(key).c_str(), 0, access, handle.receive());
    return handle;
}

// Opens the key, creating it and any missing parent keys first.
UniqueHKey createKeyFor(const std::string& key, REGSAM access, LSTATUS& status) {
    UniqueHKey handle;
    status = RegCreateKeyExW(HKEY_CURRENT_USER, toWide(key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                             nullptr, handle.receive(), nullptr);
    return handle;
}

}  // namespace

std::optional<std::string> Win32Registry::readString(const std::string& key, const std::string& name) {
    LSTATUS status = ERROR_SUCCESS;
    const UniqueHKey handle = openKey(key, KEY_QUERY_VALUE, status);
    if (status != ERROR_SUCCESS) {
        return std::nullopt;
    }
    const std::wstring wideName = toWide(name);
    // The value can grow between asking for its size and reading it.
    std::vector<wchar_t> buffer;
    for (;;) {
        DWORD type = 0;
        DWORD size = 0;
        status = RegQueryValueExW(handle.get(), wideName.c_str(), nullptr, &type, nullptr, &size);
        if (status == ERROR_SUCCESS) {
            // One element more than the reported size: a 10-byte value gets 6 wchar_t, so the
            // second query may return up to 12 bytes.
            buffer.assign(size / sizeof(wchar_t) + 1, L'\0');
            size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
            status = RegQueryValueExW(handle.get(), wideName.c_str(), nullptr, &type,
                                      reinterpret_cast<BYTE*>(buffer.data()), &size);
            // The value grew after the size query, so the loop asks for the size again.
            if (status == ERROR_MORE_DATA) {
                continue;
            }
        }
        // Reached when the value is missing at either query.
        if (status == ERROR_FILE_NOT_FOUND) {
            return std::nullopt;
        }
        if (status != ERROR_SUCCESS) {
            throw RegistryError("Cannot read '" + name + "': " + systemMessage(static_cast<unsigned long>(status)));
        }
        // Any type other than REG_SZ, REG_EXPAND_SZ included, is rejected rather than read.
        if (type != REG_SZ) {
            throw RegistryError("Invalid data type for '" + name + "'");
        }
        break;
    }
    // The stored data need not end in a NUL; the extra element above guarantees one.
    return toUtf8(buffer.data());
}

void Win32Registry::writeString(const std::string& key, const std::string& name, const std::string& value) {
    LSTATUS status = ERROR_SUCCESS;
    const UniqueHKey handle = createKeyFor(key, KEY_SET_VALUE, status);
    if (status != ERROR_SUCCESS) {
        throw RegistryError("Failed to set data for '" + name +
                            "': " + systemMessage(static_cast<unsigned long>(status)));
    }
    const std::wstring wideValue = toWide(value);
    // The size counts the terminating NUL, so "abc" is stored as 8 bytes.
    const auto bytes = static_cast<DWORD>((wideValue.size() + 1) * sizeof(wchar_t));
    status = RegSetValueExW(handle.get(), toWide(name).c_str(), 0, REG_SZ,
                            reinterpret_cast<const BYTE*>(wideValue.c_str()), bytes);
    if (status != ERROR_SUCCESS) {
        throw RegistryError("Failed to set data for '" + name +
                            "': " + systemMessage(static_cast<unsigned long>(status)));
    }
}

void Win32Registry::deleteValue(const std::string& key, const std::string& name) {
    LSTATUS status = ERROR_SUCCESS;
    const UniqueHKey handle = openKey(key, KEY_SET_VALUE, status);
    // A missing key means the value is already gone; ERROR_FILE_NOT_FOUND from the delete itself
    // is accepted the same way below.
    if (status == ERROR_FILE_NOT_FOUND) {
        return;
    }
    if (status == ERROR_SUCCESS) {
        status = RegDeleteValueW(handle.get(), toWide(name).c_str());
    }
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) {
        throw RegistryError("Cannot delete '" + name + "': " + systemMessage(static_cast<unsigned long>(status)));
    }
}

bool Win32Registry::createKey(const std::string& key) {
    LSTATUS status = ERROR_SUCCESS;
    // The handle is dropped at once; only the status is used.
    createKeyFor(key, KEY_QUERY_VALUE, status);
    return status == ERROR_SUCCESS;
}

bool Win32Registry::keyExists(const std::string& key) {
    LSTATUS status = ERROR_SUCCESS;
    // A key that exists but cannot be opened for querying values reports false as well.
    openKey(key, KEY_QUERY_VALUE, status);
    return status == ERROR_SUCCESS;
}

}  // namespace zelva::platform::win32
