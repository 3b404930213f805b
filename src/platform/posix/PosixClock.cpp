/*
 * Reads the system clock once and breaks that one reading into local calendar fields, the
 * milliseconds included.
 */
#include "platform/posix/PosixClock.h"

#include <chrono>
#include <ctime>

namespace zelva::platform::posix {

LocalDateTime PosixClock::now() {
    const auto current = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(current);
    // The remainder of the epoch milliseconds, so for times after the epoch it runs from 0 to 999.
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(current.time_since_epoch()).count() % 1000;
    std::tm local{};
    // The reentrant POSIX form fills the caller's own struct instead of a shared static one.
    localtime_r(&seconds, &local);
    return LocalDateTime{
        local.tm_year + 1900,          local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
        static_cast<int>(milliseconds)};
}

}  // namespace zelva::platform::posix
