/*
 * Table tests for the activation model's helpers. durationLabel turns a duration string into
 * display words and a left position. The clock helpers format and shift an hour:minute. keepDigits
 * filters text down to decimal digits.
 */
#include <gtest/gtest.h>

#include "core/ActivationModel.h"
#include "platform/Errors.h"

namespace zelva::core {
namespace {

// One row: the duration text given, the words expected, and the label's expected left position.
struct LabelCase {
    const char* duration;
    const char* text;
    int left;
};

class DurationLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(DurationLabelTest, WordsAndPosition) {
    const std::optional<DurationLabel> label = durationLabel(GetParam().duration);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text, GetParam().text);
    EXPECT_EQ(label->left, GetParam().left);
}

// Leading zeros matter. "00" and "0000" read as plain minutes, while "030" and "060" give
// "Indeterminado", unlike "30" and "60". Values not in the list, such as "250" or "301", also give
// "Indeterminado". The left position shrinks as the words grow longer, down to 7 for the longest
// texts.
INSTANTIATE_TEST_SUITE_P(
    Table, DurationLabelTest,
    ::testing::Values(LabelCase{"12", "12 Minutos", 40}, LabelCase{"00", "00 Minutos", 40},
                      LabelCase{"0000", "0000 Minutos", 40}, LabelCase{"30", "Meia Hora", 45},
                      LabelCase{"030", "Indeterminado", 40}, LabelCase{"45", "45 Minutos", 40},
                      LabelCase{"60", "1 (uma) Hora", 40}, LabelCase{"060", "Indeterminado", 40},
                      LabelCase{"75", "1 (uma) Hora e 15 Minutos", 10}, LabelCase{"90", "1 (uma) Hora e meia", 20},
                      LabelCase{"105", "1 (uma) Hora e 45 Minutos", 10}, LabelCase{"120", "2 (duas) Horas", 40},
                      LabelCase{"135", "2 (duas) Horas e 15 Minutos", 7},
                      LabelCase{"150", "2 (duas) Horas e meia", 15},
                      LabelCase{"165", "2 (duas) Horas e 45 Minutos", 7}, LabelCase{"180", "3 (três) Horas", 40},
                      LabelCase{"225", "3 (três) Horas e 45 Minutos", 10},
                      LabelCase{"210", "3 (três) Horas e meia", 15}, LabelCase{"240", "4 (quatro) Horas", 30},
                      LabelCase{"250", "Indeterminado", 40}, LabelCase{"270", "4 (quatro) Horas e meia", 15},
                      LabelCase{"300", "5 (cinco) Horas", 30}, LabelCase{"301", "Indeterminado", 40}));

// Empty text yields no label at all. A number too large to convert throws instead of being
// labelled.
TEST(DurationLabel, EmptyLeavesTheLabelAndHugeNumbersAreConversionErrors) {
    EXPECT_FALSE(durationLabel(""));
    EXPECT_THROW(durationLabel("99999999999"), platform::ConversionError);
}

TEST(ShownTimes, WrapPastMidnight) {
    platform::LocalDateTime t;
    t.hour = 23;
    t.minute = 50;
    EXPECT_EQ(formatHourMinute(t), "23:50");
    // Shifts wrap around a day in both directions: 23:50 plus 45 is 00:35, three days plus 10
    // minutes lands on 00:00, and minus 3 gives 23:47.
    EXPECT_EQ(hourMinuteAfter(t, 45), "00:35");
    EXPECT_EQ(hourMinuteAfter(t, 1440 * 3 + 10), "00:00");
    EXPECT_EQ(hourMinuteAfter(t, -3), "23:47");
}

TEST(DigitFilter, KeepsOnlyDecimalDigits) {
    EXPECT_EQ(keepDigits("1a2"), "12");
    EXPECT_EQ(keepDigits("-3,5 min"), "35");
    // "²" is not an ASCII digit, so only the "3" is kept.
    EXPECT_EQ(keepDigits("²3"), "3");
}

}  // namespace
}  // namespace zelva::core
