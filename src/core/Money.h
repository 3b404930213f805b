#pragma once

#include <string>

namespace zelva::core {

// Money as the program writes it, always with a decimal comma: the shortest form
// of up to 15 significant digits, without trailing zeros or thousands separator.
// 0.75 -> "0,75", 1.5 -> "1,5", 3 -> "3", 0 -> "0".
std::string formatMoney(double value);

// The reverse: an optional sign, digits with at most one decimal comma, an
// optional exponent ("1,5E2"), blanks around it allowed. Throws
// platform::ConversionError naming the text for anything else, the empty text and
// a decimal point included.
double parseMoney(const std::string& text);

}  // namespace zelva::core
