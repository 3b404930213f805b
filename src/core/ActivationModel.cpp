/*
 * Text helpers of the activation window. They filter the duration box to digits and name a minute
 * count in Portuguese words, with the x position for its label. They also format clock times as
 * HH:MM, wrapping past midnight, and build the tray icon's hint texts.
 */
#include "core/ActivationModel.h"

#include <cstdio>

#include "core/Conversions.h"

namespace zelva::core {

// Drops every character that is not an ASCII digit: "1a2-3" becomes "123", and a text without
// digits becomes empty.
std::string keepDigits(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits;
}

std::optional<DurationLabel> durationLabel(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const int n = parseInteger(text);
    // Names the minutes left over after whole hours, e.g. 75 with base 60 gives "1 (uma) Hora e 15
    // Minutos".
    const auto minutes = [&](const std::string& prefix, int base, int left) {
        return DurationLabel{prefix + std::to_string(n % base) + " Minutos", left};
    };
    if (n < 30) {
        return DurationLabel{text + " Minutos", 40};
    }
    if (text == "30") {
        return DurationLabel{"Meia Hora", 45};
    }
    if (n > 30 && n < 60) {
        return DurationLabel{text + " Minutos", 40};
    }
    if (text == "60") {
        return DurationLabel{"1 (uma) Hora", 40};
    }
    // Exact half and whole hours are left out of these ranges so they reach their own rows below.
    if ((n > 60 && n < 90) || (n > 90 && n < 120)) {
        return minutes("1 (uma) Hora e ", 60, 10);
    }
    if (text == "90") {
        return DurationLabel{"1 (uma) Hora e meia", 20};
    }
    if (text == "120") {
        return DurationLabel{"2 (duas) Horas", 40};
    }
    if ((n > 120 && n < 150) || (n > 150 && n < 180)) {
        return minutes("2 (duas) Horas e ", 120, 7);
    }
    if (text == "150") {
        return DurationLabel{"2 (duas) Horas e meia", 15};
    }
    if (text == "180") {
        return DurationLabel{"3 (três) Horas", 40};
    }
    if ((n > 180 && n < 210) || (n > 210 && n < 240)) {
        return minutes("3 (três) Horas e ", 180, 10);
    }
    if (text == "210") {
        return DurationLabel{"3 (três) Horas e meia", 15};
    }
    // Past 240 only 240, 270 and 300 have words; 250 or 301, say, end as "Indeterminado".
    if (text == "240") {
        return DurationLabel{"4 (quatro) Horas", 30};
    }
    if (text == "270") {
        return DurationLabel{"4 (quatro) Horas e meia", 15};
    }
    if (text == "300") {
        return DurationLabel{"5 (cinco) Horas", 30};
    }
    return DurationLabel{"Indeterminado", 40};
}

std::string formatHourMinute(const platform::LocalDateTime& moment) {
    char text[8];
    // The % 100 keeps each field to two digits, so "HH:MM" and its terminator fit the 8-byte
    // buffer.
    std::snprintf(text, sizeof text, "%02d:%02d", moment.hour % 100, moment.minute % 100);
    return text;
}

std::string hourMinuteAfter(const platform::LocalDateTime& moment, long long minutes) {
    // The minutes are cut to one day first; e.g. 23:50 plus 20 gives (1430 + 20) % 1440 = 10, that
    // is "00:10".
    const long long total = (moment.hour * 60LL + moment.minute + minutes % 1440) % 1440;
    platform::LocalDateTime later = moment;
    later.hour = static_cast<int>(total / 60);
    later.minute = static_cast<int>(total % 60);
    return formatHourMinute(later);
}

std::string timedHint(int minutesLeft) {
    return "Restam " + std::to_string(minutesLeft) + " minuto(s) para encerrar o seu tempo!";
}

std::string openTimeHint(int minutesUsed) {
    return "Tempo em Aberto - Foram utilizados " + std::to_string(minutesUsed) + " minuto(s)!";
}

}  // namespace zelva::core
