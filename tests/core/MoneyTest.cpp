/*
 * Tests money text in the regional form with a decimal comma. formatMoney must print the shortest
 * form, and parseMoney must read it back exactly. parseMoney must also accept the listed regional
 * spellings, and must throw ConversionError, naming the text, for anything else.
 */
#include <gtest/gtest.h>

#include "core/Money.h"
#include "platform/Errors.h"

namespace zelva::core {
namespace {

TEST(Money, FormatsInTheShortestFormWithADecimalComma) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},     {-0.0, "0"},          {3.0, "3"},         {0.75, "0,75"},   {1.5, "1,5"},   {0.12, "0,12"},
        {12.5, "12,5"}, {1234.56, "1234,56"}, {0.1 + 0.2, "0,3"}, {-2.25, "-2,25"}, {1e20, "1E20"}, {1.5e-7, "1,5E-7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatMoney(c.value), c.text) << c.value;
    }
}

TEST(Money, ParsesWhatItFormats) {
    for (double value : {0.0, 0.75, 1.5, 3.0, 0.42, 1234.56, 99999.99, 1e20}) {
        EXPECT_EQ(parseMoney(formatMoney(value)), value);
    }
}

// Blanks around the number, an explicit sign, a bare leading or trailing comma and an exponent in
// either case are all accepted.
TEST(Money, ParsesTheRegionalForms) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1", 1.0},  {"2,50", 2.5}, {" 2,5 ", 2.5},   {"-1,25", -1.25}, {"+3", 3.0},
        {",5", 0.5}, {"5,", 5.0},   {"1,5E2", 150.0}, {"1e-2", 0.01},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseMoney(c.text), c.value) << c.text;
    }
}

TEST(Money, RefusesTextThatIsNotAnAmount) {
    // A dot decimal point, thousand separators, currency signs, hex, inf, nan and an overflowing
    // exponent are all refused.
    for (const char* text : {"", " ", "abc", "1.5", "1,5,0", "1 000", "R$ 2", "2,5x", "-", ",", "1E", "1E+", "inf",
                             "nan", "1e999", "0x10"}) {
        EXPECT_THROW(parseMoney(text), platform::ConversionError) << text;
    }
}

TEST(Money, TheErrorNamesTheText) {
    try {
        parseMoney("doze");
        FAIL();
    } catch (const platform::ConversionError& error) {
        // The message quotes the rejected text in single quotes.
        EXPECT_NE(std::string(error.what()).find("'doze'"), std::string::npos);
    }
}

}  // namespace
}  // namespace zelva::core
