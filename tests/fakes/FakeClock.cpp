/*
 * Supplies tests with a settable wall clock that rides on the headless backend's virtual time.
 * Only the offset between the wall-clock millisecond count and backend time is stored. As a
 * result, now() moves whenever the backend advances, while set() and shiftSeconds() change the
 * offset alone and fire no timers.
 */
#include "fakes/FakeClock.h"

#include "core/CalendarDate.h"

namespace zelva::fakes {

namespace {
constexpr long long kMsPerDay = 86400000LL;

long long toEpochMs(const platform::LocalDateTime& t) {
    const long long days = core::dayNumber(core::CalendarDate{t.year, t.month, t.day});
    // For 14:00:03.250, the time part is ((14*60+0)*60+3)*1000+250 = 50,403,250 ms, added to the
    // start of the day.
    return days * kMsPerDay + ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

platform::LocalDateTime fromEpochMs(long long ms) {
    long long days = ms / kMsPerDay;
    long long rest = ms % kMsPerDay;
    // Division truncates toward zero, so a negative count leaves a negative remainder. For ms =
    // -1, this gives days 0 and rest -1, which is corrected to day -1 at 23:59:59.999.
    if (rest < 0) {
        rest += kMsPerDay;
        --days;
    }
    const core::CalendarDate date = core::dateFromDayNumber(days);
    platform::LocalDateTime t;
    t.year = date.year;
    t.month = date.month;
    t.day = date.day;
    t.hour = static_cast<int>(rest / 3600000);
    t.minute = static_cast<int>(rest / 60000 % 60);
    t.second = static_cast<int>(rest / 1000 % 60);
    t.millisecond = static_cast<int>(rest % 1000);
    return t;
}
}  // namespace

platform::LocalDateTime at(int year, int month, int day, int hour, int minute, int second) {
    platform::LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return t;
}

FakeClock::FakeClock(ui::HeadlessBackend& backend, platform::LocalDateTime start)
    : backend_(backend), offsetMs_(toEpochMs(start) - backend.nowMs()) {}

platform::LocalDateTime FakeClock::now() {
    return fromEpochMs(offsetMs_ + backend_.nowMs());
}

void FakeClock::set(platform::LocalDateTime moment) {
    offsetMs_ = toEpochMs(moment) - backend_.nowMs();
}

}  // namespace zelva::fakes
