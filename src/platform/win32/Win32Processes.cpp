/*
 * Lists running processes from a Toolhelp snapshot as id and executable-name pairs, and ends a
 * process by id with exit code 0; failures give an empty list or false.
 */
#include "platform/win32/Win32Processes.h"

#include <windows.h>
#include <tlhelp32.h>

#include "platform/win32/Handles.h"
#include "platform/win32/Wide.h"

namespace zelva::platform::win32 {

std::vector<ProcessEntry> Win32Processes::snapshot() {
    std::vector<ProcessEntry> processes;
    const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) {
        return processes;
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    // dwSize must be set before Process32FirstW; the loop stops once no entry remains.
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
        processes.push_back(ProcessEntry{entry.th32ProcessID, toUtf8(entry.szExeFile)});
    }
    return processes;
}

bool Win32Processes::terminate(std::uint32_t processId) {
    const UniqueHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, processId));
    return process && TerminateProcess(process.get(), 0) != 0;
}

}  // namespace zelva::platform::win32
