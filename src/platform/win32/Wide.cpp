/*
 * Converts between UTF-8 and UTF-16 wide strings with the Windows code-page calls, and turns a
 * system error code into readable text. Each conversion first asks for the output length and then
 * fills a string of exactly that size. Empty input returns empty without any call.
 */
#include "platform/win32/Wide.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace zelva::platform::win32 {

namespace {

// The Windows calls take int lengths, so a longer text throws std::length_error instead of being
// cut short by the cast.
int checkedLength(std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX)) {
        throw std::length_error("text too long to convert");
    }
    return static_cast<int>(size);
}

}  // namespace

std::wstring toWide(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int length = checkedLength(text.size());
    // Because an explicit length is passed, no terminator is converted and the result holds no
    // trailing null.
    const int needed = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), needed);
    return wide;
}

std::string toUtf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int length = checkedLength(text.size());
    const int needed = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), needed, nullptr, nullptr);
    return utf8;
}

std::string toUtf8(const wchar_t* text) {
    return text == nullptr ? std::string() : toUtf8(std::wstring(text));
}

std::string systemMessage(unsigned long errorCode) {
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, errorCode, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // A code with no system message becomes "Error " and the code in decimal; for example, 12345
    // gives "Error 12345".
    if (length == 0 || buffer == nullptr) {
        return "Error " + std::to_string(errorCode);
    }
    std::wstring message(buffer, length);
    LocalFree(buffer);
    // System messages end in a line break, so trailing CR, LF and spaces are trimmed.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' ')) {
        message.pop_back();
    }
    return toUtf8(message);
}

}  // namespace zelva::platform::win32
