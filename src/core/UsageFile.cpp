/*
 * Stores each charged activation in a per-day file in the data folder, and reads back the files of
 * a date range. Writing adds five lines per record: a date line, then four tab-led field lines,
 * each field's Windows-1252 bytes scrambled with the record key. The whole day file is then
 * rewritten with CR LF line ends. Reading gathers the raw lines of each existing day.
 * interpretUsageLine unscrambles a line, and usageRecordsFromLines regroups the lines into records
 * by position. The same scramble call hides a field on write and restores it on read.
 */
#include "core/UsageFile.h"

#include <cstdio>
#include <utility>

#include "core/PasswordCipher.h"
#include "core/Windows1252.h"

namespace zelva::core {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr char kFieldMark = '\t';

// The Windows-1252 conversion comes before scrambling, so a character outside that code page is
// stored as '?' and reads back as '?'.
std::string scrambledField(const std::string& clearText) {
    return PasswordCipher::scramble(utf8ToWindows1252(clearText), PasswordCipher::recordKey);
}

// Mirrors scrambledField in reverse order: unscramble the stored bytes first, then convert them to
// UTF-8.
std::string clearText(std::string_view storedText) {
    return windows1252ToUtf8(PasswordCipher::scramble(storedText, PasswordCipher::recordKey));
}

// Blanks and control characters (every byte up to the space) at both ends.
std::string_view trimmed(std::string_view text) {
    // Only the view shrinks, so the result points into the caller's bytes and must not outlive
    // them.
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::string dataFolderPath(const std::string& installFolderSetting, const std::string& programFolder) {
    return (installFolderSetting.empty() ? programFolder : installFolderSetting) + "\\Dados";
}

std::string usageFileName(const CalendarDate& day) {
    char name[40];
    std::snprintf(name, sizeof name, "%02d.%02d.%04d.zelva", day.day, day.month, day.year);
    return name;
}

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(bytes.substr(start, i - start));
        // A CR directly followed by LF is taken as one break; any other CR or LF breaks on its
        // own, so "a\n\rb" gives "a", "", "b".
        i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    // Text after the last break becomes a final line; when the bytes end with a break, start
    // equals the size and no empty line is added.
    if (start < bytes.size()) {
        lines.emplace_back(bytes.substr(start));
    }
    return lines;
}

UsageLine interpretUsageLine(std::string_view storedLine) {
    if (storedLine.empty()) {
        return {};
    }
    // The tab is clear text, so it is tested and dropped before unscrambling. Only field lines are
    // trimmed, and trimming works on the Windows-1252 bytes before conversion; a date line keeps
    // its blanks.
    if (storedLine.front() == kFieldMark) {
        const std::string clearBytes = PasswordCipher::scramble(storedLine.substr(1), PasswordCipher::recordKey);
        return {UsageLineKind::Field, windows1252ToUtf8(trimmed(clearBytes))};
    }
    return {UsageLineKind::RecordStart, clearText(storedLine)};
}

std::vector<UsageRecord> usageRecordsFromLines(const std::vector<std::string>& storedLines) {
    std::vector<UsageRecord> records;
    // Counts the field lines given to the newest record: it restarts at zero with each record
    // start, and once it reaches four, further field lines are ignored.
    int fieldsFilled = 0;
    for (const std::string& stored : storedLines) {
        UsageLine line = interpretUsageLine(stored);
        if (line.kind == UsageLineKind::RecordStart) {
            records.push_back(UsageRecord{std::move(line.text), {}, {}, {}, {}});
            fieldsFilled = 0;
        } else if (line.kind == UsageLineKind::Field && !records.empty() && fieldsFilled < 4) {
            UsageRecord& record = records.back();
            // The order of these pointers sets the field order, which matches the order
            // appendUsageRecord writes the fields.
            std::string* const fields[] = {&record.startTime, &record.endTime, &record.minutes, &record.value};
            *fields[fieldsFilled++] = std::move(line.text);
        }
    }
    return records;
}

UsageFile::UsageFile(platform::Files& files, std::string dataFolder)
    : files_(files), dataFolder_(std::move(dataFolder)) {}

std::string UsageFile::usageFilePath(const CalendarDate& day) const {
    return dataFolder_ + "\\" + usageFileName(day);
}

void UsageFile::appendUsageRecord(const CalendarDate& today, const UsageRecord& record) {
    const std::string path = usageFilePath(today);
    // A missing file (nullopt) starts from no lines. The old lines are joined again with CR LF
    // whatever breaks they had, so a last line without a break gains one.
    std::vector<std::string> lines = splitLines(files_.readFile(path).value_or(std::string()));
    lines.push_back(scrambledField(record.date));
    // The date line has no tab, and each of the four fields gets a leading clear tab;
    // interpretUsageLine uses that tab to tell fields from record starts.
    for (const std::string* field : {&record.startTime, &record.endTime, &record.minutes, &record.value}) {
        lines.push_back(kFieldMark + scrambledField(*field));
    }
    std::string content;
    for (const std::string& line : lines) {
        content += line;
        content += kLineBreak;
    }
    files_.replaceFile(path, content);
}

UsageLines UsageFile::readUsageLines(const CalendarDate& first, const CalendarDate& last) const {
    // The ends are swapped when needed so that from <= to; dayCount is then at least 1, and a
    // single day reads one file.
    const auto [from, to] = first <= last ? std::pair(first, last) : std::pair(last, first);
    UsageLines result;
    const long long dayCount = dayNumber(to) - dayNumber(from) + 1;
    for (long long offset = 0; offset < dayCount; ++offset) {
        const auto content = files_.readFile(usageFilePath(addDays(from, offset)));
        // An existing but empty file still sets fileFound, while adding no lines.
        if (!content) {
            continue;
        }
        result.fileFound = true;
        for (std::string& line : splitLines(*content)) {
            result.lines.push_back(std::move(line));
        }
    }
    return result;
}

}  // namespace zelva::core
