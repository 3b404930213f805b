#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/CalendarDate.h"
#include "platform/Files.h"

namespace zelva::core {

// One charged activation, as clear UTF-8 texts: date "DD/MM/YYYY", start and end
// "HH:MM:SS", minutes and value as written by formatMoney.
struct UsageRecord {
    std::string date;
    std::string startTime;
    std::string endTime;
    std::string minutes;
    std::string value;

    bool operator==(const UsageRecord&) const = default;
};

// The stored lines (Windows-1252, still scrambled) of a range of days, in day
// order, and whether any daily file of the range existed.
struct UsageLines {
    std::vector<std::string> lines;
    bool fileFound = false;
};

// The folder of the usage files: the install folder setting (CaminhoZELVA, no
// trailing backslash) + "\Dados", or, when that setting is empty, the program's
// folder (with its trailing backslash) + "\Dados". The doubled backslash of the
// second case is kept: Windows reads it as one.
std::string dataFolderPath(const std::string& installFolderSetting, const std::string& programFolder);

// "DD.MM.YYYY.zelva"
std::string usageFileName(const CalendarDate& day);

// Splits file bytes into lines at CR LF, and also at a lone CR or LF; a final
// line break does not open an empty last line.
std::vector<std::string> splitLines(std::string_view bytes);

// A stored line, read: a line opening with a tab is a field of the current record
// (its unscrambled text with blanks and control characters trimmed); any other
// non-empty line opens a record and its unscrambled text is the record's date.
enum class UsageLineKind { Empty, RecordStart, Field };
struct UsageLine {
    UsageLineKind kind = UsageLineKind::Empty;
    std::string text;  // UTF-8
};
UsageLine interpretUsageLine(std::string_view storedLine);

// The records of a run of stored lines. Field lines fill start, end, minutes and
// value in that order; a record cut short keeps empty texts for its missing
// fields; surplus field lines, field lines before the first record and empty
// lines are skipped.
std::vector<UsageRecord> usageRecordsFromLines(const std::vector<std::string>& storedLines);

// The daily usage files: one per day, five lines per record, each field scrambled
// with the record key, the lines after the date opened by a clear tab.
class UsageFile {
  public:
    UsageFile(platform::Files& files, std::string dataFolder);

    std::string usageFilePath(const CalendarDate& day) const;

    // Adds the record's five lines at the end of the file of `today`. The day's
    // new content replaces the old file in one step, so a failure or a power cut
    // leaves the earlier records as they were. Throws platform::FileError when the
    // file cannot be read or written; nothing is then changed.
    void appendUsageRecord(const CalendarDate& today, const UsageRecord& record);

    // The lines of every daily file from `first` to `last`, both included, in day
    // order; missing days are skipped. A range given backwards is read as if its
    // ends were swapped.
    UsageLines readUsageLines(const CalendarDate& first, const CalendarDate& last) const;

  private:
    platform::Files& files_;
    std::string dataFolder_;
};

}  // namespace zelva::core
