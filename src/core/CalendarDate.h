#pragma once

#include <compare>
#include <string>

#include "platform/Clock.h"

namespace zelva::core {

// A day of the proleptic Gregorian calendar.
struct CalendarDate {
    int year = 2000;
    int month = 1;
    int day = 1;

    auto operator<=>(const CalendarDate&) const = default;
};

CalendarDate dateOf(const platform::LocalDateTime& moment);

// Day number counted from 1 January 1970; negative before it.
long long dayNumber(const CalendarDate& date);
CalendarDate dateFromDayNumber(long long days);
CalendarDate addDays(const CalendarDate& date, long long days);

// Dates and times always take the Brazilian forms, whatever the machine's regional
// settings, so that what one run writes the next one reads.
std::string formatDate(const CalendarDate& date);                    // DD/MM/YYYY
std::string formatTimeOfDay(const platform::LocalDateTime& moment);  // HH:MM:SS, 24-hour

}  // namespace zelva::core
