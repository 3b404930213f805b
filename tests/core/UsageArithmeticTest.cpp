/*
 * Tests the arithmetic behind a usage record. elapsedTime gives the span between two HH:MM:SS
 * times, wrapping past midnight, and elapsedMinutes turns that span into whole minutes.
 * activationPrice gives the price from an hourly value, and roundToCents drops the fourth decimal
 * and then rounds half to even. shouldRecord decides from the accounting options whether a use is
 * written. Badly formed times throw ConversionError.
 */
#include <gtest/gtest.h>

#include "core/Money.h"
#include "core/UsageArithmetic.h"
#include "platform/Errors.h"

namespace zelva::core {
namespace {

TEST(UsageArithmetic, ElapsedTimeAndMinutes) {
    const struct {
        const char* start;
        const char* end;
        const char* elapsed;
        int minutes;
    } cases[] = {
        {"14:00:00", "14:45:00", "00:45:00", 45},
        {"14:02:37", "14:02:37", "00:00:00", 0},
        {"10:00:00", "10:10:59", "00:10:59", 10},
        {"10:00:00", "11:05:00", "01:05:00", 65},
        {"00:00:00", "23:59:59", "23:59:59", 1439},
        // Across midnight the day counts 23:59:59.
        {"23:50:00", "00:20:00", "00:29:59", 29},
        {"23:59:59", "00:00:00", "00:00:00", 0},
        {"12:00:00", "11:59:59", "23:59:58", 1439},
    };
    // Minutes are truncated: "00:10:59" gives 10. Across midnight, 12:00:00 to 11:59:59 is
    // (23:59:59 − 12:00:00) + 11:59:59 = 23:59:58.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " -> " + c.end);
        EXPECT_EQ(elapsedTime(c.start, c.end), c.elapsed);
        EXPECT_EQ(elapsedMinutes(c.elapsed), c.minutes);
    }
}

TEST(UsageArithmetic, MalformedTimesAreConversionErrors) {
    // Each field must be exactly two digits within 00–23 or 00–59, joined by colons, with nothing
    // after. Each text fails in both functions.
    for (const char* text : {"", "1:02:03", "24:00:00", "12:60:00", "12:00:60", "12-00-00", "ab:cd:ef", "12:00:00 "}) {
        EXPECT_THROW(elapsedTime(text, "12:00:00"), platform::ConversionError) << text;
        EXPECT_THROW(elapsedMinutes(text), platform::ConversionError) << text;
    }
}

TEST(UsageArithmetic, PricesRoundToTheEvenCentAfterDroppingTheFourthDecimal) {
    const struct {
        double hourlyValue;
        int minutes;
        const char* price;
    } cases[] = {
        {1.0, 45, "0,75"},  {2.5, 10, "0,42"},                                      // 0.41666...
        {1.5, 5, "0,12"},                                                           // 0.125 exactly: half to even
        {4.5, 5, "0,38"},                                                           // 0.375 exactly: half to even
        {1.0, 0, "0"},      {3.0, 60, "3"},    {1.0, 90, "1,5"}, {2.0, 1, "0,03"},  // 0.0333...
        {1.0, 65, "1,08"},                                                          // 1.08333...
        {12.0, 600, "120"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hourlyValue) + " x " + std::to_string(c.minutes));
        // The price is hourly value × minutes / 60, rounded to cents. For example, 2.5 × 10 / 60 =
        // 0.41666… gives "0,42", and 1.5 × 5 / 60 = 0.125 gives "0,12". formatMoney uses a comma
        // and drops trailing zeros, giving "1,5", "3" and "0".
        EXPECT_EQ(formatMoney(activationPrice(c.hourlyValue, c.minutes)), c.price);
    }
}

TEST(UsageArithmetic, RoundToCents) {
    const struct {
        double x;
        double cents;
    } cases[] = {
        {0.125, 0.12},   {0.375, 0.38},     {0.41666666666666663, 0.42},
        {0.75, 0.75},    {0.1249999, 0.12},  // the fourth decimal is dropped first
        {0.1259, 0.12},                      // 125 thousandths after the cut, a half: to the even cent
        {0.135, 0.14},   {0.145, 0.14},     {0.0, 0.0},
        {-0.125, -0.12}, {-0.135, -0.14},
    };
    for (const auto& c : cases) {
        // The value is first cut to three decimals, then rounded half to even. 0.1259 becomes
        // 0.125, a half, and goes to 0.12. 0.135 goes up to 0.14, and 0.145 goes down to 0.14.
        // Negative values mirror positive ones.
        EXPECT_DOUBLE_EQ(roundToCents(c.x), c.cents) << c.x;
    }
}

TEST(UsageArithmetic, ShouldRecord) {
    const struct {
        bool doNotCount;
        bool skipShort;
        int minutes;
        bool recorded;
    } cases[] = {
        {false, false, 0, true},  {false, false, 10, true}, {false, true, 10, false},
        {false, true, 0, false},  {false, true, 11, true},  {false, true, 65, true},
        {true, false, 65, false}, {true, true, 65, false},  {true, false, 0, false},
    };
    for (const auto& c : cases) {
        // With doNotCount nothing is recorded. With skipShort, 10 minutes or fewer are not
        // recorded and 11 is. Without either, even 0 minutes is recorded.
        EXPECT_EQ(shouldRecord(AccountingOptions{c.doNotCount, c.skipShort}, c.minutes), c.recorded)
            << c.doNotCount << c.skipShort << " " << c.minutes;
    }
}

}  // namespace
}  // namespace zelva::core
