#pragma once

#include <string>

namespace zelva::core {

// Seconds since midnight of an "HH:MM:SS" text (two digits each, 24-hour);
// throws platform::ConversionError naming the text for anything else.
int secondsOfTimeText(const std::string& text);

// The time from `start` to `end`, both "HH:MM:SS", as "HH:MM:SS". When `start`
// comes after `end` the interval crossed midnight, and the day is counted as
// 23:59:59 long: 23:50:00 to 00:20:00 gives 00:29:59. Charges and records of
// every installation were made that way, so it stays.
std::string elapsedTime(const std::string& start, const std::string& end);

// Whole minutes of an "HH:MM:SS" text; the seconds are dropped, not rounded.
int elapsedMinutes(const std::string& elapsed);

// hourlyValue x (minutes / 60), rounded with roundToCents.
double activationPrice(double hourlyValue, int minutes);

// Drops everything after the third decimal, then rounds to the cent with a half
// going to the even cent: 0.125 -> 0.12, 0.375 -> 0.38, 0.41666... -> 0.42.
double roundToCents(double x);

struct AccountingOptions {
    bool doNotCountActivations = false;  // iniciarcheckbox3
    bool skipTenMinutesOrLess = false;   // valorcheckbox1
};

// Whether an ending activation of `countedMinutes` gets a usage record.
bool shouldRecord(const AccountingOptions& options, int countedMinutes);

}  // namespace zelva::core
