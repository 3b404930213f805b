/*
 * Declares Processes over the Toolhelp snapshot and process termination calls.
 */
#pragma once

#include "platform/Processes.h"

namespace zelva::platform::win32 {

class Win32Processes : public Processes {
public:
    std::vector<ProcessEntry> snapshot() override;
    bool terminate(std::uint32_t processId) override;
};

}  // namespace zelva::platform::win32
