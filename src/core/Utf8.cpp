/*
 * Helpers for UTF-8: split text into code points, build the bytes of one code point and count
 * characters. decodeUtf8 takes the sequence length from the lead byte alone and folds in the
 * following bytes without examining them. utf8Length counts every byte that is not of the 10xxxxxx
 * continuation form.
 */
#include "core/Utf8.h"

namespace zelva::core {

std::vector<unsigned> decodeUtf8(const std::string& text) {
    std::vector<unsigned> result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Example: lead 0xC3 is below 0xE0, so one byte follows; "é" as C3 A9 gives (0x03 << 6) |
        // 0x29 = 0xE9.
        int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        unsigned code = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
        ++i;
        // If the text ends mid-sequence the loop stops early, and the partial code is still
        // pushed.
        for (; extra > 0 && i < text.size(); --extra, ++i) {
            code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        }
        result.push_back(code);
    }
    return result;
}

std::string encodeUtf8(unsigned code) {
    std::string out;
    // The shortest form is chosen by range: below 0x80 one byte, below 0x800 two, below 0x10000
    // three, anything else four; 0xE9 gives C3 A9.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

std::size_t utf8Length(const std::string& text) {
    std::size_t count = 0;
    for (char c : text) {
        // Example: "ação" is 6 bytes, but only 4 of them are not continuation bytes, so it counts
        // 4.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

}  // namespace zelva::core
