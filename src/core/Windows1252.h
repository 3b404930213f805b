#pragma once

#include <string>
#include <string_view>

namespace zelva::core {

// The program keeps text as UTF-8, but passwords, scrambled texts and the files
// it writes are single-byte Windows-1252. These two functions are the only
// crossing between the two.
//
// Every one of the 256 bytes has a character, so bytes -> UTF-8 -> bytes gives
// the bytes back: the five bytes that Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the C1 control characters of the same number, as
// Windows itself converts them.
std::string windows1252ToUtf8(std::string_view bytes);

// Characters that Windows-1252 cannot hold, and bytes that are not valid UTF-8,
// become "?", as the system's own conversion does for an ANSI edit field.
std::string utf8ToWindows1252(std::string_view text);

}  // namespace zelva::core
