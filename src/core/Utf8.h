/*
 * Declares the UTF-8 helpers: decoding text to code points, encoding one code point and counting
 * characters.
 */
#pragma once

#include <string>
#include <vector>

namespace zelva::core {

std::vector<unsigned> decodeUtf8(const std::string& text);
std::string encodeUtf8(unsigned codePoint);
std::size_t utf8Length(const std::string& text);

}  // namespace zelva::core
