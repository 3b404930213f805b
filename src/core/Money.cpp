/*
 * formatMoney writes a double with to_chars (15 significant digits, general form) and rewrites it
 * with a decimal comma and a bare upper-case exponent. parseMoney checks the comma form by hand,
 * copies it into the plain form that from_chars reads and converts that, so neither direction uses
 * the machine's locale.
 */
#include "core/Money.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/Errors.h"

namespace zelva::core {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Turns to_chars' "1.5e+20" into "1,5E20".
std::string withRegionalForm(std::string_view plain) {
    std::string out;
    bool inExponent = false;
    bool exponentDigitSeen = false;
    for (char c : plain) {
        if (c == '.') {
            out += ',';
        } else if (c == 'e') {
            out += 'E';
            inExponent = true;
        } else if (inExponent && c == '+') {
            continue;
        } else if (inExponent && c == '0' && !exponentDigitSeen) {
            continue;
        } else {
            if (inExponent && isDigit(c)) {
                exponentDigitSeen = true;
            }
            out += c;
        }
    }
    return out;
}

[[noreturn]] void throwNotANumber(const std::string& text) {
    throw platform::ConversionError("'" + text + "' is not a valid floating point value");
}

}  // namespace

std::string formatMoney(double value) {
    if (value == 0.0) {
        return "0";  // also for -0
    }
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    return withRegionalForm(std::string_view(buffer.data(), result.ptr - buffer.data()));
}

double parseMoney(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    // Only spaces are trimmed, not tabs.
    while (begin < end && text[begin] == ' ') {
        ++begin;
    }
    while (end > begin && text[end - 1] == ' ') {
        --end;
    }
    std::string plain;
    std::size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            plain += '-';
        }
        ++i;
    }
    bool digitSeen = false;
    while (i < end && isDigit(text[i])) {
        plain += text[i++];
        digitSeen = true;
    }
    // Only a comma starts decimals; "1.5" stops at the point and fails below.
    if (i < end && text[i] == ',') {
        plain += '.';
        ++i;
        while (i < end && isDigit(text[i])) {
            plain += text[i++];
            digitSeen = true;
        }
    }
    // ",5" and "5," both have a digit; "," alone or "-" throws.
    if (!digitSeen) {
        throwNotANumber(text);
    }
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            plain += text[i++];
        }
        bool exponentDigitSeen = false;
        while (i < end && isDigit(text[i])) {
            plain += text[i++];
            exponentDigitSeen = true;
        }
        if (!exponentDigitSeen) {
            throwNotANumber(text);
        }
    }
    if (i != end) {
        throwNotANumber(text);
    }
    double value = 0.0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Also catches out-of-range values such as "1E400".
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size() || !std::isfinite(value)) {
        throwNotANumber(text);
    }
    return value;
}

}  // namespace zelva::core
