/*
 * Tests PasswordCipher::scramble and its two keys. As the cases show, every text byte is XORed
 * with the XOR of all the key's bytes. Scrambling twice therefore restores the text and never
 * changes its length. The keys are checked for length, printability and for not cancelling out.
 * The tests also check that scrambling never turns record or password characters into line breaks.
 */
#include <gtest/gtest.h>

#include "core/PasswordCipher.h"

namespace zelva::core {
namespace {

// XOR of all key bytes, the single byte the cipher effectively applies: "AB" gives 0x41 ^ 0x42 =
// 0x03.
unsigned char combined(std::string_view key) {
    unsigned char value = 0;
    for (char c : key) {
        value ^= static_cast<unsigned char>(c);
    }
    return value;
}

// Every byte value 0..255 once, so the round trip is checked for non-printable and high bytes too.
std::string allBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    return bytes;
}

TEST(PasswordCipher, KeysArePrintableOfTheirLengthAndChangeText) {
    const struct {
        std::string_view key;
        std::size_t length;
    } keys[] = {{PasswordCipher::passwordKey, 5}, {PasswordCipher::recordKey, 4}};
    for (const auto& k : keys) {
        SCOPED_TRACE(std::string(k.key));
        EXPECT_EQ(k.key.size(), k.length);
        for (char c : k.key) {
            EXPECT_TRUE(c > ' ' && c < 0x7F);
        }
        // A combined value of 0 would make scramble the identity.
        EXPECT_NE(combined(k.key), 0) << "a key whose bytes cancel out leaves every text unchanged";
    }
}

TEST(PasswordCipher, ScramblingTwiceGivesTheTextBackWithTheSameLength) {
    const std::string texts[] = {"", "A", "SENHA123", "05/03/2013", "\r\n\t", allBytes()};
    // Short and non-printable keys are included to show the round trip does not depend on the
    // built-in keys.
    const std::string_view keys[] = {PasswordCipher::passwordKey, PasswordCipher::recordKey, "k", "AB", "\x01\xFF"};
    for (const auto& text : texts) {
        for (const auto key : keys) {
            const std::string scrambled = PasswordCipher::scramble(text, key);
            EXPECT_EQ(scrambled.size(), text.size());
            EXPECT_EQ(PasswordCipher::scramble(scrambled, key), text);
        }
    }
}

TEST(PasswordCipher, EveryKeyByteIsAppliedToEveryTextByte) {
    // Not a cycled key: "AB" acts on every byte as the single byte 'A' ^ 'B'.
    const std::string expected = {static_cast<char>('x' ^ 'A' ^ 'B'), static_cast<char>('y' ^ 'A' ^ 'B'),
                                  static_cast<char>('z' ^ 'A' ^ 'B')};
    EXPECT_EQ(PasswordCipher::scramble("xyz", "AB"), expected);
    // "ABAB" combines to 0, so the text comes back unchanged.
    EXPECT_EQ(PasswordCipher::scramble("xyz", "ABAB"), "xyz");
}

TEST(PasswordCipher, RecordKeyKeepsTheLineStructureOfUsageFiles) {
    // Covers the characters found in usage records: digits, date and time separators and the
    // comma. None of them may turn into a line, field or string terminator.
    for (char c : std::string_view("0123456789/:,")) {
        const char scrambled = PasswordCipher::scramble(std::string(1, c), PasswordCipher::recordKey)[0];
        EXPECT_NE(scrambled, '\r') << c;
        EXPECT_NE(scrambled, '\n') << c;
        EXPECT_NE(scrambled, '\0') << c;
        EXPECT_NE(scrambled, '\t') << c << " (a date line would pass for a field line)";
        EXPECT_NE(scrambled, ' ') << c;
    }
}

TEST(PasswordCipher, PasswordKeyNeverBreaksAPrintableValueIntoLines) {
    // The protected form is printable ASCII; the file made from it must read back
    // as one line.
    for (int c = 0x20; c < 0x7F; ++c) {
        const char scrambled =
            PasswordCipher::scramble(std::string(1, static_cast<char>(c)), PasswordCipher::passwordKey)[0];
        EXPECT_NE(scrambled, '\r') << c;
        EXPECT_NE(scrambled, '\n') << c;
        EXPECT_NE(scrambled, '\0') << c;
    }
}

}  // namespace
}  // namespace zelva::core
