/*
 * An interface that reads the local wall clock, and the date and time it returns split into
 * fields, month and day counted from 1.
 */
#pragma once

namespace zelva::platform {

struct LocalDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// The local wall clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() = 0;
};

}  // namespace zelva::platform
