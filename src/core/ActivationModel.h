#pragma once

#include <optional>
#include <string>

#include "platform/Clock.h"

namespace zelva::core {

// The duration box holds decimal digits only.
std::string keepDigits(const std::string& text);

struct DurationLabel {
    std::string text;
    int left;  // position of the label inside its group box
};

// The duration in words. Whole-hour and half-hour rows compare the text itself,
// so "030" is not "30" and falls to "Indeterminado". nullopt for an empty text:
// the label stays as it is. Throws ConversionError for a number too long for an
// integer.
std::optional<DurationLabel> durationLabel(const std::string& durationText);

// "HH:MM" of a moment, and of that moment plus some minutes, past midnight
// wrapping to the next day's hours.
std::string formatHourMinute(const platform::LocalDateTime& moment);
std::string hourMinuteAfter(const platform::LocalDateTime& moment, long long minutes);

// Texts of the running tray icon.
std::string timedHint(int minutesLeft);
std::string openTimeHint(int minutesUsed);

}  // namespace zelva::core
