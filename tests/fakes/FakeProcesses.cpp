/*
 * Holds a public process table, seeded with the idle process at id 0, which snapshot() copies and
 * terminate() edits.
 */
#include "fakes/FakeProcesses.h"

#include <algorithm>

namespace zelva::fakes {

FakeProcesses::FakeProcesses() : running{{0, "[System Process]"}} {}

bool FakeProcesses::terminate(std::uint32_t processId) {
    // Protected ids fail before the search, so they stay in the table and never reach terminated.
    if (protectedIds.count(processId) != 0) {
        return false;
    }
    const auto removed =
        std::erase_if(running, [processId](const platform::ProcessEntry& each) { return each.id == processId; });
    if (removed == 0) {
        return false;
    }
    terminated.push_back(processId);
    return true;
}

std::uint32_t FakeProcesses::start(const std::string& exeName) {
    const std::uint32_t id = nextId_;
    // Ids run 100, 104, 108 and so on, never meeting the idle process's 0.
    nextId_ += 4;
    running.push_back(platform::ProcessEntry{id, exeName});
    return id;
}

bool FakeProcesses::isRunning(const std::string& exeName) const {
    return std::any_of(running.begin(), running.end(),
                       [&exeName](const platform::ProcessEntry& each) { return each.exeName == exeName; });
}

}  // namespace zelva::fakes
