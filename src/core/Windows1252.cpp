/*
 * Converts between UTF-8 text and Windows-1252 bytes. Bytes 0x80..0x9F go through a 32-entry
 * table, and every other byte stands for the code point of the same value. The reverse direction
 * looks code points up the same way and writes '?' for anything the code page lacks or for
 * malformed UTF-8. Decoding rejects overlong forms, surrogates and values above 0x10FFFF, skipping
 * only the bad lead byte so the text after it still converts.
 */
#include "core/Windows1252.h"

#include <array>
#include <cstdint>

namespace zelva::core {
namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t codePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControlRange[byte - 0x80];
    }
    return byte;
}

// Code points from codePointOf stay below 0x10000, so at most three bytes are ever needed here.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

constexpr char kReplacement = '?';

char byteOf(char32_t cp) {
    // 0x00..0x7F and 0xA0..0xFF map to the same byte value, e.g. U+00E9 becomes byte 0xE9.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    // A linear search of the table; a code point in 0x80..0x9F becomes a byte only where the table
    // lists it, and otherwise becomes '?'.
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == cp) {
            return static_cast<char>(0x80 + i);
        }
    }
    return kReplacement;
}

// Decodes one UTF-8 sequence at `pos`; advances `pos`. Returns nothing usable
// (0xFFFFFFFF) for a malformed, overlong or surrogate sequence, after skipping
// its first byte only, so that the following characters still decode.
constexpr char32_t kInvalid = 0xFFFFFFFF;

char32_t decodeOne(std::string_view text, std::size_t& pos) {
    // Requires pos < text.size(), which the loop in utf8ToWindows1252 ensures.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int continuation = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        continuation = 1;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        continuation = 2;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        continuation = 3;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        return kInvalid;
    }
    // A sequence cut short by the end of the text is invalid, with pos left just past the lead
    // byte.
    if (pos + continuation > text.size()) {
        return kInvalid;
    }
    for (int i = 0; i < continuation; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return kInvalid;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, which is below 0x80, so it is
    // invalid.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return kInvalid;
    }
    // pos moves past the continuation bytes only on success, so after a failure the next byte is
    // read again as a new lead.
    pos += continuation;
    return cp;
}

}  // namespace

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // Each byte maps on its own to one code point, so this direction never fails and gives one to
    // three UTF-8 bytes per input byte.
    for (char byte : bytes) {
        appendUtf8(out, codePointOf(static_cast<unsigned char>(byte)));
    }
    return out;
}

std::string utf8ToWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = decodeOne(text, pos);
        out += cp == kInvalid ? kReplacement : byteOf(cp);
    }
    return out;
}

}  // namespace zelva::core
