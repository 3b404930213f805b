/*
 * Checks that the UTF-8 to Windows-1252 conversion and its reverse agree on a table of cases, that
 * all 256 byte values come back unchanged after converting to UTF-8 and back, and that characters
 * Windows-1252 lacks, as well as malformed UTF-8, come out as "?".
 */
#include <gtest/gtest.h>

#include "core/Windows1252.h"

namespace zelva::core {
namespace {

TEST(Windows1252, ConvertsBothWays) {
    const struct {
        std::string utf8;
        std::string bytes;
    } cases[] = {
        {"", ""},
        {"SENHA 123", "SENHA 123"},
        {"Relatório", "Relat\xF3rio"},
        {"AÇÃO", "A\xC7\xC3O"},
        {"€ „ Ÿ", "\x80 \x84 \x9F"},
        {"ÿ", "\xFF"},
    };
    for (const auto& c : cases) {
        // Labels any failure with the case's UTF-8 text, since the loop alone would not show which
        // row failed.
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(utf8ToWindows1252(c.utf8), c.bytes);
        EXPECT_EQ(windows1252ToUtf8(c.bytes), c.utf8);
    }
}

TEST(Windows1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // Builds the string by appending because it includes byte 0, which a string literal would end
    // at.
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(utf8ToWindows1252(windows1252ToUtf8(all)), all);
}

TEST(Windows1252, WhatItCannotHoldBecomesAQuestionMark) {
    EXPECT_EQ(utf8ToWindows1252("a中b"), "a?b");
    EXPECT_EQ(utf8ToWindows1252("\xF0\x9F\x98\x80"), "?");  // an emoji
    EXPECT_EQ(utf8ToWindows1252("x\xC3"), "x?");            // cut sequence
    EXPECT_EQ(utf8ToWindows1252("\xC0\xAF"), "??");         // overlong "/"
    EXPECT_EQ(utf8ToWindows1252("\xED\xA0\x80"), "???");    // surrogate
}

}  // namespace
}  // namespace zelva::core
