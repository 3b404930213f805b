#pragma once

#include <string>

namespace zelva::core {

// Text to boolean as the settings store it: a whole number is true when it is not
// zero; otherwise "True" or "False" in any letter case. Anything else throws
// platform::ConversionError.
bool parseBoolean(const std::string& text);
std::string formatBoolean(bool value);

// Text to a 32-bit integer: an optional sign and decimal digits. Anything else,
// or a number out of range, throws platform::ConversionError.
int parseInteger(const std::string& text);

// The same without throwing: false when the text does not convert.
bool tryParseInteger(const std::string& text, int& value);

}  // namespace zelva::core
