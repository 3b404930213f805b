#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelva::platform {

struct ProcessEntry {
    std::uint32_t id = 0;
    std::string exeName;  // as the system reports it; normally the file name only
};

class Processes {
public:
    virtual ~Processes() = default;

    // The running processes, in the system's order (the idle process first).
    virtual std::vector<ProcessEntry> snapshot() = 0;

    // True when the process was ended; false when it could not be opened or ended.
    virtual bool terminate(std::uint32_t processId) = 0;
};

// The executable names of a fresh snapshot, in its order.
std::vector<std::string> runningProcessNames(Processes& processes);

// Ends every running process whose executable name, without any folder part,
// equals `exeName` exactly, letter case included. Processes that cannot be ended
// are skipped. Returns how many were ended.
int terminateProcessesNamed(Processes& processes, const std::string& exeName);

}  // namespace zelva::platform
