/*
 * Converts dates to and from a count of days, so that adding days crosses month and year ends by
 * plain arithmetic, and formats dates and times in fixed numeric forms.
 */
#include "core/CalendarDate.h"

#include <cstdio>

namespace zelva::core {

// Howard Hinnant's days_from_civil / civil_from_days.
long long dayNumber(const CalendarDate& date) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the end.
    const long long y = date.year - (date.month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    // Day within the March-based year: March gives 0, and January (month + 9 = 10) gives (1530 +
    // 2) / 5 = 306.
    const long long dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // A 400-year era has 146097 days; 719468 makes 01/01/1970 day 0, so 01/01/2013 is day 15706.
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate dateFromDayNumber(long long days) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
    CalendarDate date;
    date.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    // shiftedMonth runs 0 to 11 from March to February.
    date.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

CalendarDate addDays(const CalendarDate& date, long long days) {
    return dateFromDayNumber(dayNumber(date) + days);
}

CalendarDate dateOf(const platform::LocalDateTime& moment) {
    return CalendarDate{moment.year, moment.month, moment.day};
}

std::string formatDate(const CalendarDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.day, date.month, date.year);
    return text;
}

std::string formatTimeOfDay(const platform::LocalDateTime& moment) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", moment.hour, moment.minute, moment.second);
    return text;
}

}  // namespace zelva::core
