// The log file: appended line by line, rotated before it passes its limit, two old files kept.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/log_file.h"

namespace {
namespace fs = std::filesystem;
using engine::LogFile;

// A file that cannot be opened gives an empty list, not an error.
std::vector<std::string> linesOf(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// "2026-12-25 01:44:16 line 12" -> "line 12"
std::string withoutTime(const std::string& line) { return line.size() > 20 ? line.substr(20) : line; }

class LogFileTest : public ::testing::Test {
protected:
    // The process id and test name keep runs side by side apart; the removal clears what an
    // earlier run with the same id may have left. The folder is not created here, so opening the
    // log has to make it.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("curbside-log-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path file() const { return dir / "state" / "curbside.log"; }
    // Age 1 is the file rotated out last; a higher age is an older file.
    fs::path old(int age) const { return file().string() + "." + std::to_string(age); }
    fs::path dir;
};

TEST_F(LogFileTest, WritingPastTheLimitKeepsTwoOldFilesAndLosesNoRecentLine) {
    std::string error;
    auto log = LogFile::open(file(), error);
    ASSERT_TRUE(log) << error;
    const std::string padding(80, 'x');
    int written = 0;
    // Counts only the text, not the time or the line end, so more than 3.5 limits reach the disk.
    // Three files hold three limits at most, so at least one old file must have been dropped by
    // the end.
    for (std::uintmax_t bytes = 0; bytes < 3 * LogFile::kDefaultLimit + LogFile::kDefaultLimit / 2; ++written) {
        std::string line = "line " + std::to_string(written) + " " + padding;
        log->write(line);
        bytes += line.size();
    }
    for (const fs::path& f : {file(), old(1), old(2)}) {
        ASSERT_TRUE(fs::exists(f)) << f;
        EXPECT_LE(fs::file_size(f), LogFile::kDefaultLimit) << f;
    }
    EXPECT_FALSE(fs::exists(old(3)));
    // The newest lines run on from the old file into the current one, none missing.
    std::vector<std::string> lines = linesOf(old(1));
    // Read while the log is still open, so a written line has to be in the file already and not
    // wait in a buffer.
    std::vector<std::string> current = linesOf(file());
    lines.insert(lines.end(), current.begin(), current.end());
    // The last line read must be number `written` - 1. With 1000 written and 400 found, the first
    // one found must be number 600, and each one after it counts up by one.
    int first = written - static_cast<int>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(withoutTime(lines[i]), "line " + std::to_string(first + static_cast<int>(i)) + " " + padding) << i;
}

TEST_F(LogFileTest, AnEarlierRunsFileIsAppendedToUntilItIsFull) {
    constexpr std::uintmax_t kLimit = 200;
    struct Case {
        std::size_t earlierBytes;
        bool rotated;
    };
    // "new run" takes 28 bytes: 20 for the time, 7 for the text, 1 for the line end. After 50
    // bytes that makes 78 and fits; after 190 it makes 218, past the limit of 200, so the file is
    // rotated first.
    const Case cases[] = {{0, false}, {50, false}, {kLimit - 10, true}, {kLimit, true}, {kLimit * 3, true}};
    for (const Case& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(file().parent_path());
        // The line end counts towards the size: 50 bytes are 49 letters and a newline. It also
        // keeps the new line from running on from the old text.
        std::ofstream(file()) << (c.earlierBytes ? std::string(c.earlierBytes - 1, 'e') + "\n" : "");
        std::string error;
        auto log = LogFile::open(file(), error, kLimit);
        ASSERT_TRUE(log) << error;
        log->write("new run");
        EXPECT_EQ(fs::exists(old(1)), c.rotated) << c.earlierBytes;
        std::vector<std::string> lines = linesOf(file());
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(withoutTime(lines.back()), "new run") << c.earlierBytes;
        if (c.rotated) {
            // The earlier file is moved whole, even at three times the limit.
            EXPECT_EQ(fs::file_size(old(1)), c.earlierBytes);
        }
    }
}

// Each write after the first rotates: the long line pushes "short" to age 1, then "after" pushes
// the long line to age 1 and "short" to age 2. The long line is neither cut nor dropped.
TEST_F(LogFileTest, ALineLongerThanTheLimitStandsAloneInAFreshFile) {
    std::string error;
    auto log = LogFile::open(file(), error, 100);
    ASSERT_TRUE(log) << error;
    log->write("short");
    log->write(std::string(300, 'L'));
    log->write("after");
    EXPECT_EQ(withoutTime(linesOf(old(2)).at(0)), "short");
    EXPECT_EQ(withoutTime(linesOf(old(1)).at(0)), std::string(300, 'L'));
    EXPECT_EQ(withoutTime(linesOf(file()).at(0)), "after");
}

TEST_F(LogFileTest, AFolderThatCannotBeMadeIsReportedNamingTheFile) {
    fs::create_directories(dir);
    // A plain file in the folder's place makes the creation fail for root too, which missing
    // permissions would not.
    std::ofstream(dir / "state") << "a file where the folder should be";
    std::string error;
    EXPECT_FALSE(LogFile::open(file(), error));
    EXPECT_NE(error.find(file().string()), std::string::npos) << error;
}

}  // namespace
