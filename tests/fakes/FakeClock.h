#pragma once

#include "platform/Clock.h"
#include "ui/headless/HeadlessBackend.h"

namespace zelva::fakes {

// A wall clock that follows the headless backend's virtual time, so letting time
// pass fires the timers. The clock can also be set like a user changing the PC's
// time, which moves the reading but fires nothing.
class FakeClock : public platform::Clock {
public:
    FakeClock(ui::HeadlessBackend& backend, platform::LocalDateTime start);

    platform::LocalDateTime now() override;

    void advance(long long milliseconds) { backend_.advance(milliseconds); }
    void advanceSeconds(long long seconds) { advance(seconds * 1000); }
    void advanceMinutes(long long minutes) { advance(minutes * 60000); }

    // The PC's clock is set to this moment from now on.
    void set(platform::LocalDateTime moment);
    void shiftSeconds(long long seconds) { offsetMs_ += seconds * 1000; }

private:
    ui::HeadlessBackend& backend_;
    long long offsetMs_;  // wall clock in ms since 1970 = offset + backend time
};

platform::LocalDateTime at(int year, int month, int day, int hour, int minute, int second = 0);

}  // namespace zelva::fakes
