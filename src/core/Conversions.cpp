/*
 * Parses integer and boolean settings text strictly, with no locale involved, and writes booleans
 * in the form parseBoolean reads back.
 */
#include "core/Conversions.h"

#include <cctype>
#include <limits>

#include "platform/Errors.h"

namespace zelva::core {

namespace {
std::string lowerAscii(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}
}  // namespace

// On failure `value` is left unchanged.
bool tryParseInteger(const std::string& text, int& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Empty text or a lone sign fails.
    if (i == text.size()) {
        return false;
    }
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        magnitude = magnitude * 10 + (text[i] - '0');
        // The limit is INT_MAX + 1 so that "-2147483648" parses; checking after each digit also
        // stops a long digit string from overflowing.
        if (magnitude > static_cast<long long>(std::numeric_limits<int>::max()) + 1) {
            return false;
        }
    }
    long long signedValue = negative ? -magnitude : magnitude;
    // This is where "2147483648" without a minus sign fails.
    if (signedValue > std::numeric_limits<int>::max() || signedValue < std::numeric_limits<int>::min()) {
        return false;
    }
    value = static_cast<int>(signedValue);
    return true;
}

int parseInteger(const std::string& text) {
    int value = 0;
    if (!tryParseInteger(text, value)) {
        throw platform::ConversionError("'" + text + "' não é um número inteiro válido.");
    }
    return value;
}

bool parseBoolean(const std::string& text) {
    int number = 0;
    // Numbers are tried first, so "0" is false and "-3" or "+7" is true.
    if (tryParseInteger(text, number)) {
        return number != 0;
    }
    // Letter case is folded for ASCII only: "TRUE" and "tRuE" both match, while "yes" throws.
    const std::string lower = lowerAscii(text);
    if (lower == "true") {
        return true;
    }
    if (lower == "false") {
        return false;
    }
    throw platform::ConversionError("'" + text + "' não é um valor lógico válido.");
}

std::string formatBoolean(bool value) {
    return value ? "True" : "False";
}

}  // namespace zelva::core
