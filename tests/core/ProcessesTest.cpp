/*
 * Tests process handling over FakeProcesses. terminateProcessesNamed returns how many processes it
 * ended. It compares names by exact letter case and only the part after the last backslash, which
 * must match as a whole. It skips, without counting, a process that cannot be ended.
 * runningProcessNames returns names in snapshot order, starting with "[System Process]" even
 * though the test never starts it.
 */
#include "platform/Processes.h"

#include <gtest/gtest.h>

#include "fakes/FakeProcesses.h"

namespace zelva::platform {
namespace {

TEST(TerminateProcessesNamed, EndsEveryProcessOfThatName) {
    fakes::FakeProcesses processes;
    const auto first = processes.start("chrome.exe");
    processes.start("explorer.exe");
    const auto second = processes.start("chrome.exe");

    EXPECT_EQ(terminateProcessesNamed(processes, "chrome.exe"), 2);

    // Ended ids are recorded in start order, and explorer.exe is left running.
    EXPECT_EQ(processes.terminated, (std::vector<std::uint32_t>{first, second}));
    EXPECT_TRUE(processes.isRunning("explorer.exe"));
}

TEST(TerminateProcessesNamed, ComparesLetterCaseExactly) {
    fakes::FakeProcesses processes;
    const auto upper = processes.start("CHROME.EXE");
    processes.start("chrome.exe");
    processes.start("Chrome.exe");

    // Of three spellings only the exact one is ended, so the count is 1.
    EXPECT_EQ(terminateProcessesNamed(processes, "CHROME.EXE"), 1);

    EXPECT_EQ(processes.terminated, (std::vector<std::uint32_t>{upper}));
    EXPECT_TRUE(processes.isRunning("chrome.exe"));
    EXPECT_TRUE(processes.isRunning("Chrome.exe"));
}

TEST(TerminateProcessesNamed, IgnoresTheFolderPartAndWholeNameMustMatch) {
    fakes::FakeProcesses processes;
    const auto withFolder = processes.start("C:\\Program Files\\Skype\\Skype.exe");
    processes.start("Skype.exe.bak");
    processes.start("MySkype.exe");

    EXPECT_EQ(terminateProcessesNamed(processes, "Skype.exe"), 1);

    // The folder part of the first name is ignored, while "Skype.exe.bak" and "MySkype.exe" differ
    // as whole names and survive.
    EXPECT_EQ(processes.terminated, (std::vector<std::uint32_t>{withFolder}));
}

TEST(TerminateProcessesNamed, SkipsAProcessThatCannotBeEnded) {
    fakes::FakeProcesses processes;
    const auto guarded = processes.start("firefox.exe");
    const auto ordinary = processes.start("firefox.exe");
    processes.protectedIds.insert(guarded);

    // The protected id is not counted and not recorded as ended; the other process of the same
    // name still is.
    EXPECT_EQ(terminateProcessesNamed(processes, "firefox.exe"), 1);

    EXPECT_EQ(processes.terminated, (std::vector<std::uint32_t>{ordinary}));
}

TEST(RunningProcessNames, KeepsTheSnapshotOrderWithTheIdleProcessFirst) {
    fakes::FakeProcesses processes;
    processes.start("winamp.exe");
    processes.start("Opera.exe");

    EXPECT_EQ(runningProcessNames(processes),
              (std::vector<std::string>{"[System Process]", "winamp.exe", "Opera.exe"}));
}

}  // namespace
}  // namespace zelva::platform
