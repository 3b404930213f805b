/*
 * Clock backed by the Win32 local time, so now() reports the machine's local date and time.
 */
#pragma once

#include "platform/Clock.h"

namespace zelva::platform::win32 {

class Win32Clock : public Clock {
public:
    LocalDateTime now() override;
};

}  // namespace zelva::platform::win32
