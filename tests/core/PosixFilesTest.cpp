/*
 * Tests PosixFiles against a real temporary folder, passing paths in the Windows form the
 * program's code uses, with backslashes. The tests cover creating and finding folders, reading and
 * replacing files byte for byte, and removing them. They check that a replaced file keeps its
 * permissions and that error messages name the file. The last test writes through core::UsageFile
 * under a file size limit, so a write fails partway like a full disk. It then checks that the old
 * file survives and no temporary is left behind.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/UsageFile.h"
#include "platform/posix/PosixFiles.h"

namespace zelva::platform::posix {
namespace {

namespace fs = std::filesystem;

class PosixFilesTest : public ::testing::Test {
  protected:
    PosixFilesTest() {
        // The folder name holds the process id and the test name, so tests and concurrent runs do
        // not share a folder.
        root = fs::temp_directory_path() / ("zelva-files-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left from an earlier run that did not reach the destructor.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~PosixFilesTest() override { fs::remove_all(root); }

    // The path in Windows form, as the program's code passes it.
    std::string windowsPath(const std::string& relative) const { return root.string() + "\\" + relative; }

    // Lists a folder's entries by name, so a test can prove that no temporary file was left next
    // to the real one.
    std::set<std::string> namesIn(const fs::path& folder) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    fs::path root;
    PosixFiles files;
};

TEST_F(PosixFilesTest, FoldersFilesAndBackslashes) {
    EXPECT_FALSE(files.directoryExists(windowsPath("a\\b")));
    files.createDirectories(windowsPath("a\\b\\c"));
    EXPECT_TRUE(fs::is_directory(root / "a" / "b" / "c"));
    EXPECT_TRUE(files.directoryExists(windowsPath("a\\b")));
    EXPECT_TRUE(files.driveReady(root.string()));

    const std::string path = windowsPath("a\\b\\file.zelva");
    EXPECT_FALSE(files.fileExists(path));
    EXPECT_EQ(files.readFile(path), std::nullopt);
    // Ten bytes with CR LF and an embedded NUL must come back unchanged, so no newline translation
    // or NUL cut-off takes place.
    files.replaceFile(path, std::string("one\r\n\0two", 10));
    EXPECT_TRUE(files.fileExists(path));
    EXPECT_FALSE(files.fileExists(windowsPath("a\\b")));
    EXPECT_EQ(files.readFile(path), std::string("one\r\n\0two", 10));
    files.replaceFile(path, "three");
    EXPECT_EQ(files.readFile(path), "three");
    // After two replacements the folder holds only the subfolder and the file, with no temporary
    // left over.
    EXPECT_EQ(namesIn(root / "a" / "b"), (std::set<std::string>{"c", "file.zelva"}));
    EXPECT_TRUE(files.removeFile(path));
    // removeFile returns false once the file is gone, and does not throw.
    EXPECT_FALSE(files.removeFile(path));
}

TEST_F(PosixFilesTest, AReplacedFileKeepsItsPermissions) {
    const std::string path = windowsPath("kept");
    files.replaceFile(path, "old");
    fs::permissions(root / "kept", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Replacing the file must keep the 0640 mode set just before, not reset it to a default.
    files.replaceFile(path, "new");
    EXPECT_EQ(fs::status(root / "kept").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(PosixFilesTest, ErrorsNameTheFile) {
    // Writing into a missing folder throws and creates nothing in the root.
    EXPECT_THROW(files.replaceFile(windowsPath("missing\\file"), "x"), FileError);
    EXPECT_EQ(namesIn(root), std::set<std::string>{});
    files.replaceFile(windowsPath("plain"), "x");
    try {
        // Creating a folder under a regular file must fail, and the message must contain the path
        // part "plain".
        files.createDirectories(windowsPath("plain\\sub"));
        FAIL();
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("plain"), std::string::npos);
    }
}

// Lets a test make every write past `bytes` fail, as a full disk does.
class FileSizeLimit {
  public:
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the test
    // process. Only the soft limit is lowered, so the destructor can restore it.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the saved limit before the old signal handler, undoing the constructor's steps in
    // reverse order.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(PosixFilesTest, AWriteThatFailsHalfWayLeavesTheOldFileAndNoTemporary) {
    files.createDirectories(windowsPath("Dados"));
    core::UsageFile usage(files, windowsPath("Dados"));
    const core::CalendarDate day{2013, 3, 5};
    const core::UsageRecord record{"05/03/2013", "08:00:00", "08:45:00", "45", "0,75"};
    // Forty records make the day's file large enough that half of it is still a real partial
    // write.
    for (int i = 0; i < 40; ++i) {
        usage.appendUsageRecord(day, record);
    }
    const auto before = files.readFile(usage.usageFilePath(day));
    ASSERT_TRUE(before);
    {
        // The next append needs the whole day again plus one record: let only half
        // of it reach the disk.
        FileSizeLimit limit(before->size() / 2);
        EXPECT_THROW(usage.appendUsageRecord(day, record), FileError);
    }
    // The day's file is unchanged and is the only entry in the folder, so the partial temporary
    // was removed.
    EXPECT_EQ(files.readFile(usage.usageFilePath(day)), before);
    EXPECT_EQ(namesIn(root / "Dados"), std::set<std::string>{"05.03.2013.zelva"});
    usage.appendUsageRecord(day, record);
    // With the limit lifted, the next append works normally and the day holds 41 records.
    EXPECT_EQ(core::usageRecordsFromLines(usage.readUsageLines(day, day).lines).size(), 41u);
}

}  // namespace
}  // namespace zelva::platform::posix
