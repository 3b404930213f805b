#pragma once

#include <string>
#include <string_view>

namespace zelva::core {

// The program's own reversible scrambling of short byte strings (Windows-1252).
// It hides the password file and the usage records from a casual look; it is not
// encryption.
namespace PasswordCipher {

// Scrambles the password file and a file-read entry. Its bytes XOR to 0x1F, so it
// maps every printable ASCII character (all that the protected password form
// holds) onto another printable character, never onto a line break: the file is
// always read back whole as one line.
inline constexpr std::string_view passwordKey = "8]VjF";

// Scrambles each field of a usage record. Its bytes XOR to 0x1D, which keeps every
// printable character printable, so no field character (digits, "/", ":", ",")
// ever becomes CR, LF, NUL or the tab that marks a field line, nor a blank that a
// careless copy might strip from a line's end.
inline constexpr std::string_view recordKey = "HShn";

// Every byte of `text` is XOR-ed with every byte of `key` in turn (the key is not
// cycled along the text). The same call unscrambles; the length never changes.
std::string scramble(std::string_view text, std::string_view key);

}  // namespace PasswordCipher

}  // namespace zelva::core
