/*
 * Time and money arithmetic for charging activations. It parses strict "HH:MM:SS" texts into
 * seconds, measures intervals that may cross midnight and turns them into whole minutes. It then
 * prices those minutes rounded to the cent and decides whether an activation is recorded. Every
 * time text passes through secondsOfTimeText, so malformed input throws ConversionError before any
 * arithmetic.
 */
#include "core/UsageArithmetic.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/Errors.h"

namespace zelva::core {
namespace {

// 86399 seconds, one less than a full day; elapsedTime uses it as the day length for an interval
// that crosses midnight.
constexpr int kSecondsOfShortDay = 23 * 3600 + 59 * 60 + 59;

// Reads text[at] and text[at + 1] unchecked; secondsOfTimeText calls it only after confirming the
// length is 8.
bool twoDigits(const std::string& text, std::size_t at, int& value) {
    const char high = text[at];
    const char low = text[at + 1];
    if (high < '0' || high > '9' || low < '0' || low > '9') {
        return false;
    }
    value = (high - '0') * 10 + (low - '0');
    return true;
}

// With elapsedTime's inputs the total stays below 86400, so hours never pass 23 and "%02d" always
// gives two digits.
std::string formatSeconds(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

}  // namespace

int secondsOfTimeText(const std::string& text) {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    // The length test comes first and || stops at the first failure, so indexes 2, 5 and the digit
    // pairs are read only within an 8-byte text.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':' || !twoDigits(text, 0, hours) ||
        !twoDigits(text, 3, minutes) || !twoDigits(text, 6, seconds) || hours > 23 || minutes > 59 || seconds > 59) {
        throw platform::ConversionError("'" + text + "' is not a valid time");
    }
    return hours * 3600 + minutes * 60 + seconds;
}

std::string elapsedTime(const std::string& start, const std::string& end) {
    const int startSeconds = secondsOfTimeText(start);
    const int endSeconds = secondsOfTimeText(end);
    if (startSeconds > endSeconds) {
        // Example: 23:59:00 is 86340 and 00:01:00 is 60; 60 + (86399 - 86340) = 119 seconds,
        // "00:01:59".
        return formatSeconds(endSeconds + (kSecondsOfShortDay - startSeconds));
    }
    return formatSeconds(endSeconds - startSeconds);
}

int elapsedMinutes(const std::string& elapsed) {
    const int seconds = secondsOfTimeText(elapsed);
    // For a valid text this equals seconds / 60: "01:30:59" is 5459 s, giving 1 * 60 + 90 % 60 =
    // 90 minutes.
    return seconds / 3600 * 60 + seconds / 60 % 60;
}

double activationPrice(double hourlyValue, int minutes) {
    // Example: 2.5 for 25 minutes is 2.5 * 0.41666... = 1.041666..., which truncates to 1041
    // thousandths and rounds to 1.04.
    return roundToCents(hourlyValue * (minutes / 60.0));
}

double roundToCents(double x) {
    // Only the third decimal decides: 0.1249 gives 124 thousandths and rounds down to 0.12, and
    // 0.1259 gives 125, which also goes to the even cent 0.12.
    const double thousandths = std::trunc(x * 1000.0);
    // Beyond 2^53 a double has no fraction left to round.
    if (!std::isfinite(thousandths) || std::fabs(thousandths) >= 9007199254740992.0) {
        return x;
    }
    const auto n = static_cast<std::int64_t>(thousandths);
    // Integer / and % truncate toward zero, so for a negative n both cents and rest are negative
    // and away is -1: -0.375 gives n -375, cents -37, rest -5; -37 is odd, so the result is -0.38.
    std::int64_t cents = n / 10;
    const std::int64_t rest = n % 10;
    const std::int64_t away = n < 0 ? -1 : 1;
    if (std::llabs(rest) > 5 || (std::llabs(rest) == 5 && cents % 2 != 0)) {
        cents += away;
    }
    return static_cast<double>(cents) / 100.0;
}

// Not counting activations overrides everything else. Otherwise an activation is dropped only when
// the ten-minute option is on and it lasted 10 minutes or less: 10 is skipped, 11 is recorded.
bool shouldRecord(const AccountingOptions& options, int countedMinutes) {
    if (options.doNotCountActivations) {
        return false;
    }
    return !(options.skipTenMinutesOrLess && countedMinutes <= 10);
}

}  // namespace zelva::core
