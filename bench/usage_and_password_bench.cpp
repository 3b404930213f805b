/*
 * Times three paths of the program: reading and totalling a year of usage files, appending one
 * record to a day that already holds forty, and one password check. Each day's file is rendered in
 * an in-memory fake through the program's own UsageFile, then copied into a temporary folder by
 * YearOnDisk. Each benchmark builds that folder before its timed loop, and the folder is deleted
 * when the object goes out of scope.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/Money.h"
#include "core/PasswordStore.h"
#include "core/UsageArithmetic.h"
#include "core/UsageFile.h"
#include "fakes/FakeFiles.h"
#include "fakes/FakeRegistry.h"
#include "platform/posix/PosixCrypto.h"
#include "platform/posix/PosixFiles.h"

namespace {

using namespace zelva;

// 2013 is not a leap year, so kDays days from kFirstDay cover exactly 01/01/2013 to 31/12/2013.
constexpr core::CalendarDate kFirstDay{2013, 1, 1};
constexpr int kDays = 365;
constexpr int kRecordsPerDay = 40;

// The bytes of one day's file with kRecordsPerDay records, as the program writes them.
std::string dayFileBytes(const core::CalendarDate& day) {
    fakes::FakeFiles memory;
    memory.createDirectories("C:\\D");
    core::UsageFile usage(memory, "C:\\D");
    for (int i = 0; i < kRecordsPerDay; ++i) {
        // Minutes run from 15 to 54 over the 40 records, so each record's value differs; values go
        // through formatMoney's decimal comma, which parseMoney reads back.
        const int minutes = 15 + i;
        usage.appendUsageRecord(
            day, core::UsageRecord{core::formatDate(day), "08:00:00", "08:30:00", std::to_string(minutes),
                                   core::formatMoney(core::activationPrice(2.5, minutes))});
    }
    return *memory.content(usage.usageFilePath(day));
}

// A year of daily files in a temporary folder, removed at the end.
class YearOnDisk {
  public:
    // The process id in the folder name keeps two benchmark processes from sharing or deleting
    // each other's files.
    YearOnDisk() : folder_(std::filesystem::temp_directory_path() / ("zelva-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        for (int d = 0; d < kDays; ++d) {
            const core::CalendarDate day = core::addDays(kFirstDay, d);
            // Binary mode writes the rendered bytes unchanged.
            std::ofstream(folder_ / core::usageFileName(day), std::ios::binary) << dayFileBytes(day);
        }
    }
    ~YearOnDisk() { std::filesystem::remove_all(folder_); }
    std::string folder() const { return folder_.string(); }

  private:
    std::filesystem::path folder_;
};

void BM_ReadAYearOfUsageFiles(benchmark::State& state) {
    const YearOnDisk year;
    platform::posix::PosixFiles files;
    const core::UsageFile usage(files, year.folder());
    const core::CalendarDate lastDay = core::addDays(kFirstDay, kDays - 1);
    for (auto _ : state) {
        const core::UsageLines lines = usage.readUsageLines(kFirstDay, lastDay);
        const auto records = core::usageRecordsFromLines(lines.lines);
        double total = 0;
        for (const auto& record : records) {
            total += core::parseMoney(record.value);
        }
        benchmark::DoNotOptimize(total);
        // The range holds 365 × 40 = 14600 records; any other count marks the run as failed
        // instead of timing a wrong read.
        if (records.size() != static_cast<std::size_t>(kDays * kRecordsPerDay)) {
            state.SkipWithError("wrong number of records");
        }
    }
}
BENCHMARK(BM_ReadAYearOfUsageFiles)->Unit(benchmark::kMillisecond);

void BM_AppendTheFortyFirstRecordOfADay(benchmark::State& state) {
    const YearOnDisk year;
    platform::posix::PosixFiles files;
    core::UsageFile usage(files, year.folder());
    const std::string path = usage.usageFilePath(kFirstDay);
    const std::string fortyRecords = *files.readFile(path);
    const core::UsageRecord record{"01/01/2013", "09:00:00", "09:45:00", "45", "1,88"};
    for (auto _ : state) {
        // The first day's file is put back to its forty records with the clock stopped, so every
        // timed append is the forty-first.
        state.PauseTiming();
        files.replaceFile(path, fortyRecords);
        state.ResumeTiming();
        usage.appendUsageRecord(kFirstDay, record);
    }
}
BENCHMARK(BM_AppendTheFortyFirstRecordOfADay)->Unit(benchmark::kMillisecond);

void BM_OnePasswordCheck(benchmark::State& state) {
    fakes::FakeRegistry registry;
    registry.createKey(std::string(core::PasswordStore::kKey));
    platform::posix::PosixCrypto crypto;
    core::PasswordStore store(registry, crypto);
    store.setAdministratorPassword("SENHA123");
    for (auto _ : state) {
        bool fromFile = false;
        // The entry differs from the stored password only in letter case; the run is marked failed
        // unless it is still accepted as Administrator.
        const auto check = store.checkEntry("senha123", fromFile);
        if (check.role != core::OperatorRole::Administrator) {
            state.SkipWithError("the password did not match");
        }
    }
    // Reports the PBKDF2 iteration count beside the measured time.
    state.counters["iterations"] = core::kPasswordHashIterations;
}
BENCHMARK(BM_OnePasswordCheck)->Unit(benchmark::kMillisecond);

}  // namespace
