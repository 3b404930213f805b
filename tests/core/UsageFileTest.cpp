/*
 * Tests UsageFile and the line helpers over a fake file system. Each day's records go to
 * "dd.mm.yyyy.zelva" in the data folder, one record to five lines. The date line is scrambled, and
 * the four field lines follow, each a tab plus the scrambled text. An append reads the day,
 * rewrites it with CR LF endings and keeps the earlier content if a write, read or power cut
 * fails. Reading a range gathers the days that have files. interpretUsageLine and
 * usageRecordsFromLines turn lines back into records and tolerate damaged content.
 */
#include <gtest/gtest.h>

#include "core/Money.h"
#include "core/PasswordCipher.h"
#include "core/UsageFile.h"
#include "fakes/FakeFiles.h"
#include "platform/Errors.h"

namespace zelva::core {
namespace {

// The fixture creates this folder; appending never creates it, as AMissingFolderIsAWriteError
// shows.
const std::string kFolder = "C:\\Zelva\\Dados";

// Builds a record the way the program does, with the date and money formatted and the minutes
// written as decimal text.
UsageRecord recordOf(const CalendarDate& day,
                     const std::string& start,
                     const std::string& end,
                     int minutes,
                     double value) {
    return UsageRecord{formatDate(day), start, end, std::to_string(minutes), formatMoney(value)};
}

class UsageFileTest : public ::testing::Test {
  protected:
    UsageFileTest() { files.createDirectories(kFolder); }

    fakes::FakeFiles files;
    UsageFile usage{files, kFolder};
};

TEST(UsageFilePaths, FolderAndDailyName) {
    EXPECT_EQ(dataFolderPath("D:\\Cafe\\Zelva", "C:\\Programas\\Zelva\\"), "D:\\Cafe\\Zelva\\Dados");
    // With no folder configured, "\\Dados" is appended to the program folder even when it already
    // ends in a backslash, giving a double backslash.
    EXPECT_EQ(dataFolderPath("", "C:\\Programas\\Zelva\\"), "C:\\Programas\\Zelva\\\\Dados");
    // Day and month are padded to two digits.
    EXPECT_EQ(usageFileName({2013, 3, 5}), "05.03.2013.zelva");
    EXPECT_EQ(usageFileName({1999, 12, 31}), "31.12.1999.zelva");
    fakes::FakeFiles files;
    EXPECT_EQ(UsageFile(files, "E:\\Z\\Dados").usageFilePath({2013, 3, 5}), "E:\\Z\\Dados\\05.03.2013.zelva");
}

TEST_F(UsageFileTest, TheFirstRecordOfADayMakesAFileOfExactlyFiveLines) {
    const CalendarDate day{2013, 3, 5};
    usage.appendUsageRecord(day, UsageRecord{"05/03/2013", "14:02:37", "14:47:37", "45", "0,75"});
    // Each field scrambled on its own line; the lines after the date open with a
    // clear tab; every line ends with CR LF.
    EXPECT_EQ(files.content(kFolder + "\\05.03.2013.zelva"),
              "-(2-.2/-,.\r\n\t,)'-/'.*\r\n\t,)')*'.*\r\n\t)(\r\n\t-1*(\r\n");
}

TEST_F(UsageFileTest, RecordsFollowEachOtherOldestFirst) {
    const CalendarDate day{2013, 3, 5};
    const UsageRecord first = recordOf(day, "08:00:00", "08:45:00", 45, 0.75);
    const UsageRecord second = recordOf(day, "09:00:00", "10:30:00", 90, 1.5);
    const UsageRecord third = recordOf(day, "11:00:00", "11:00:00", 0, 0);
    for (const auto& record : {first, second, third}) {
        usage.appendUsageRecord(day, record);
    }
    const UsageLines read = usage.readUsageLines(day, day);
    EXPECT_TRUE(read.fileFound);
    ASSERT_EQ(read.lines.size(), 15u);
    EXPECT_EQ(usageRecordsFromLines(read.lines), (std::vector<UsageRecord>{first, second, third}));
    // The value of the k-th record is line 5k + 4.
    EXPECT_EQ(interpretUsageLine(read.lines[9]).text, "1,5");
    EXPECT_EQ(interpretUsageLine(read.lines[14]).text, "0");
}

TEST_F(UsageFileTest, AnActivationAcrossMidnightGoesToTheDayItEnded) {
    const CalendarDate newDay{2013, 3, 6};
    usage.appendUsageRecord(newDay, recordOf(newDay, "23:50:00", "00:20:00", 29, 0.48));
    // The record goes to the file of the day passed to the append, not of its start time, so no
    // file exists for the day before.
    EXPECT_FALSE(files.fileExists(kFolder + "\\05.03.2013.zelva"));
    const auto records = usageRecordsFromLines(usage.readUsageLines(newDay, newDay).lines);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].date, "06/03/2013");
    EXPECT_EQ(records[0].startTime, "23:50:00");
}

TEST_F(UsageFileTest, ARangeReadsTheDaysThatHaveFilesInDayOrder) {
    // Records on 28 Feb, 1 Mar and 3 Mar 2012 (a leap year), written out of order.
    const CalendarDate march3{2012, 3, 3};
    const CalendarDate feb28{2012, 2, 28};
    const CalendarDate march1{2012, 3, 1};
    for (const auto& day : {march3, feb28, march1}) {
        usage.appendUsageRecord(day, recordOf(day, "10:00:00", "11:00:00", 60, 2));
    }
    const struct {
        CalendarDate first;
        CalendarDate last;
        std::vector<std::string> dates;
        bool found;
    } cases[] = {
        {{2012, 2, 27}, {2012, 3, 4}, {"28/02/2012", "01/03/2012", "03/03/2012"}, true},
        {{2012, 2, 29}, {2012, 3, 2}, {"01/03/2012"}, true},  // only the middle day has a file
        {{2012, 3, 3}, {2012, 3, 3}, {"03/03/2012"}, true},
        {{2012, 2, 29}, {2012, 2, 29}, {}, false},
        {{2013, 1, 1}, {2013, 12, 31}, {}, false},
        // Given backwards, the range is read with its ends swapped.
        {{2012, 3, 4}, {2012, 2, 27}, {"28/02/2012", "01/03/2012", "03/03/2012"}, true},
        {{2012, 3, 1}, {2012, 2, 28}, {"28/02/2012", "01/03/2012"}, true},
    };
    // The range includes both ends, and days without a file are skipped. fileFound is false only
    // when no day in the range has one. Each day holds one record, so the lines are five per date.
    for (const auto& c : cases) {
        SCOPED_TRACE(formatDate(c.first) + " .. " + formatDate(c.last));
        const UsageLines read = usage.readUsageLines(c.first, c.last);
        EXPECT_EQ(read.fileFound, c.found);
        EXPECT_EQ(read.lines.size(), 5 * c.dates.size());
        std::vector<std::string> dates;
        for (const auto& record : usageRecordsFromLines(read.lines)) {
            dates.push_back(record.date);
        }
        EXPECT_EQ(dates, c.dates);
    }
}

TEST_F(UsageFileTest, AppendingKeepsTheLineFormatOfAnOlderFile) {
    // A file whose lines end in LF only, the last one without any: the day is
    // written anew with CR LF after every line.
    const std::string path = kFolder + "\\05.03.2013.zelva";
    files.putFile(path, "-(2-.2/-,.\n\t,)'-/'.*\n\t,)')*'.*\n\t)(\n\t-1*(");
    // The append reads the older file with LF endings and no final newline, then writes the whole
    // day back with CR LF after every line, old record included.
    usage.appendUsageRecord({2013, 3, 5}, UsageRecord{"05/03/2013", "14:02:37", "14:47:37", "45", "0,75"});
    const std::string one = "-(2-.2/-,.\r\n\t,)'-/'.*\r\n\t,)')*'.*\r\n\t)(\r\n\t-1*(\r\n";
    EXPECT_EQ(files.content(path), one + one);
}

TEST_F(UsageFileTest, AFailedAppendLeavesTheEarlierRecordsAndNoOtherFile) {
    const CalendarDate day{2013, 3, 5};
    const std::string path = usage.usageFilePath(day);
    usage.appendUsageRecord(day, recordOf(day, "08:00:00", "08:45:00", 45, 0.75));
    const auto before = files.content(path);
    const auto pathsBefore = files.filePaths();

    files.failWrites = true;
    // A failing write and a failing read both abort the append with FileError. That failed reads
    // do this shows the append reads the day before writing.
    EXPECT_THROW(usage.appendUsageRecord(day, recordOf(day, "09:00:00", "09:30:00", 30, 0.5)), platform::FileError);
    files.failWrites = false;
    files.failReads = true;
    EXPECT_THROW(usage.appendUsageRecord(day, recordOf(day, "09:00:00", "09:30:00", 30, 0.5)), platform::FileError);
    files.failReads = false;

    EXPECT_EQ(files.content(path), before);
    // Neither failure leaves a changed file or an extra path.
    EXPECT_EQ(files.filePaths(), pathsBefore);
}

TEST_F(UsageFileTest, APowerCutDuringAnAppendLeavesTheEarlierRecords) {
    const CalendarDate day{2013, 3, 5};
    const std::string path = usage.usageFilePath(day);
    usage.appendUsageRecord(day, recordOf(day, "08:00:00", "08:45:00", 45, 0.75));
    usage.appendUsageRecord(day, recordOf(day, "09:00:00", "09:45:00", 45, 0.75));
    const auto before = files.content(path);

    // The cut falls before any byte, partway in, exactly at the old size and past it. Each time
    // the append throws PowerCut and the file keeps its two records.
    for (std::size_t cut : {std::size_t{0}, std::size_t{7}, before->size(), before->size() + 20}) {
        files.cutPowerAfterBytes = cut;
        EXPECT_THROW(usage.appendUsageRecord(day, recordOf(day, "10:00:00", "10:30:00", 30, 0.5)), fakes::PowerCut);
        EXPECT_EQ(files.content(path), before) << cut;
        EXPECT_EQ(usageRecordsFromLines(usage.readUsageLines(day, day).lines).size(), 2u);
    }
    // The program runs again after the cut: the next record joins the old ones.
    usage.appendUsageRecord(day, recordOf(day, "11:00:00", "11:30:00", 30, 0.5));
    EXPECT_EQ(usageRecordsFromLines(usage.readUsageLines(day, day).lines).size(), 3u);
}

TEST_F(UsageFileTest, AMissingFolderIsAWriteError) {
    UsageFile elsewhere(files, "C:\\Nowhere\\Dados");
    EXPECT_THROW(elsewhere.appendUsageRecord({2013, 3, 5}, recordOf({2013, 3, 5}, "08:00:00", "08:45:00", 45, 1)),
                 platform::FileError);
    // An append into a missing folder throws and leaves no file anywhere.
    EXPECT_TRUE(files.filePaths().empty());
}

TEST_F(UsageFileTest, AReadErrorOfAnExistingFileIsReported) {
    usage.appendUsageRecord({2013, 3, 5}, recordOf({2013, 3, 5}, "08:00:00", "08:45:00", 45, 1));
    files.failReads = true;
    // A read failure on a day that has a file in the range is thrown, not treated as a missing
    // day.
    EXPECT_THROW(usage.readUsageLines({2013, 3, 1}, {2013, 3, 9}), platform::FileError);
}

// A field line as written: a clear tab, then the text scrambled with the record key.
std::string field(const std::string& clear) {
    return "\t" + PasswordCipher::scramble(clear, PasswordCipher::recordKey);
}
// A date line is scrambled with no leading tab, which is how the reader tells it from a field.
std::string dateLine(const std::string& clear) {
    return PasswordCipher::scramble(clear, PasswordCipher::recordKey);
}

TEST(UsageLines, InterpretingStoredLines) {
    const struct {
        std::string stored;
        UsageLineKind kind;
        std::string text;
    } cases[] = {
        {"", UsageLineKind::Empty, ""},
        {dateLine("05/03/2013"), UsageLineKind::RecordStart, "05/03/2013"},
        {field("14:02:37"), UsageLineKind::Field, "14:02:37"},
        {field("  45 \x01"), UsageLineKind::Field, "45"},  // blanks and control characters trimmed
        {"\t", UsageLineKind::Field, ""},
        {dateLine(" 05/03/2013 "), UsageLineKind::RecordStart, " 05/03/2013 "},  // a date is taken whole
        // Bytes of a foreign file come out as whatever they unscramble to.
        {"\xE9", UsageLineKind::RecordStart, "\xC3\xB4"},
    };
    // An empty line is Empty, and a line starting with a tab is a Field with blanks and control
    // characters trimmed. Any other line is a RecordStart whose date is kept untrimmed, even a
    // byte the program never wrote.
    for (const auto& c : cases) {
        const UsageLine line = interpretUsageLine(c.stored);
        EXPECT_EQ(line.kind, c.kind) << c.text;
        EXPECT_EQ(line.text, c.text);
    }
}

TEST(UsageLines, DamagedContentNeverBreaksTheReader) {
    // One record to a line.
    // clang-format off
    const std::vector<std::string> lines = {
        field("orphan field before any record"),
        dateLine("05/03/2013"), field("08:00:00"), field("08:45:00"), field("45"), field("0,75"),
        field("surplus field"),
        "",
        dateLine("06/03/2013"), field("09:00:00"),  // cut short
        dateLine("07/03/2013"), field("10:00:00"), field("10:30:00"), field("30"), field("doze reais"),
    };
    // clang-format on
    const auto records = usageRecordsFromLines(lines);
    // The field before any date is dropped, as are the surplus sixth field and the empty line. The
    // short record keeps empty strings for its missing fields, and values are not checked.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], (UsageRecord{"05/03/2013", "08:00:00", "08:45:00", "45", "0,75"}));
    EXPECT_EQ(records[1], (UsageRecord{"06/03/2013", "09:00:00", "", "", ""}));
    EXPECT_EQ(records[2].value, "doze reais");
    // A value that is not a number is a clear conversion error for whoever totals it.
    EXPECT_THROW(parseMoney(records[2].value), platform::ConversionError);
}

TEST(UsageLines, SplittingFileBytes) {
    // CR LF, LF and lone CR all end a line. A final line ending adds no empty line, so "\r\n"
    // gives one empty line and "" gives none.
    EXPECT_EQ(splitLines(""), std::vector<std::string>{});
    EXPECT_EQ(splitLines("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(splitLines("a\nb\rc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(splitLines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(splitLines("\r\n"), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace zelva::core
