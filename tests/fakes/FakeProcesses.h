#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/Processes.h"

namespace zelva::fakes {

// A process table the test edits; terminated processes leave it.
class FakeProcesses : public platform::Processes {
public:
    FakeProcesses();

    std::vector<platform::ProcessEntry> snapshot() override { return running; }
    bool terminate(std::uint32_t processId) override;

    // Appends a process and returns its id.
    std::uint32_t start(const std::string& exeName);
    bool isRunning(const std::string& exeName) const;

    // Starts with the idle process, as a real snapshot does.
    std::vector<platform::ProcessEntry> running;
    // Processes that cannot be opened for termination.
    std::set<std::uint32_t> protectedIds;
    std::vector<std::uint32_t> terminated;

private:
    std::uint32_t nextId_ = 100;
};

}  // namespace zelva::fakes
