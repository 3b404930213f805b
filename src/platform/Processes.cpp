/*
 * Helpers over the Processes interface. Each call takes its own fresh snapshot, so it sees only
 * the processes running at that moment.
 */
#include "platform/Processes.h"

namespace zelva::platform {

namespace {

// Keeps what follows the last backslash or slash, so "C:\Tools\a.exe" gives "a.exe"; a name with
// neither comes back whole.
std::string withoutFolder(const std::string& path) {
    const auto separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace

std::vector<std::string> runningProcessNames(Processes& processes) {
    std::vector<std::string> names;
    for (const auto& entry : processes.snapshot()) {
        names.push_back(entry.exeName);
    }
    return names;
}

int terminateProcessesNamed(Processes& processes, const std::string& exeName) {
    int ended = 0;
    for (const auto& entry : processes.snapshot()) {
        if (withoutFolder(entry.exeName) == exeName && processes.terminate(entry.id)) {
            ++ended;
        }
    }
    return ended;
}

}  // namespace zelva::platform
