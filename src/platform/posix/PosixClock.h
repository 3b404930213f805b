/*
 * The Clock implementation that uses the C library's local time.
 */
#pragma once

#include "platform/Clock.h"

namespace zelva::platform::posix {

class PosixClock : public Clock {
public:
    LocalDateTime now() override;
};

}  // namespace zelva::platform::posix
