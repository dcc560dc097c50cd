#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/sqlite_prefs.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        log.setEcho(false);
        dir = fs::temp_directory_path() / ("curbside-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        file = (dir / "prefs.sqlite3").string();
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    Log log;
    fs::path dir;
    std::string file;
};

// Both stores keep the same rules.
void checkRules(Prefs& p) {
    EXPECT_EQ(p.getInt("Level", 1), 1) << "a fresh store reads the default";
    EXPECT_EQ(p.getString("State"), "");
    p.setInt("Cash", -5);
    p.setString("State", "LevelSelection");
    EXPECT_EQ(p.getInt("Cash"), -5);
    EXPECT_EQ(p.getInt("cash", 9), 9) << "keys are case-sensitive";
    EXPECT_EQ(p.getString("Cash", "x"), "x") << "read as the other type gives the default";
    p.setString("Cash", "now text");
    EXPECT_EQ(p.getInt("Cash", 7), 7);
    EXPECT_FALSE(p.find("Never").has_value());
}

TEST_F(PrefsTest, MemoryStoreFollowsTheRules) {
    MemoryPrefs p;
    checkRules(p);
}

TEST_F(PrefsTest, FileStoreFollowsTheRulesAndKeepsEntriesAcrossOpens) {
    {
        auto p = SqlitePrefs::open(file, log);
        ASSERT_TRUE(p);
        checkRules(*p);
        p->setInt("Gold", 2147483647);
        p->setString("PlayerName", "Tomi \xc3\xa9");
    }
    auto again = SqlitePrefs::open(file, log);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getInt("Gold"), 2147483647);
    EXPECT_EQ(again->getString("PlayerName"), "Tomi \xc3\xa9");
    EXPECT_EQ(again->getString("State"), "LevelSelection");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefsTest, AWriteIsOnDiskWhenTheCallReturns) {
    auto writer = SqlitePrefs::open(file, log);
    writer->setInt("Level", 4);
    // A second connection (as another process would) sees it without the writer closing.
    auto reader = SqlitePrefs::open(file, log);
    EXPECT_EQ(reader->getInt("Level"), 4);
}

TEST_F(PrefsTest, AFileThatIsNotADatabaseFallsBackToMemoryAndIsKept) {
    std::ofstream(file) << "this is not a database, but it might be someone's data";
    auto p = SqlitePrefs::openOrMemory(file, log);
    ASSERT_TRUE(p);
    p->setInt("Cash", 10);
    EXPECT_EQ(p->getInt("Cash"), 10);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("cannot be used"), std::string::npos);
    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "this is not a database, but it might be someone's data");
}

TEST_F(PrefsTest, AReadOnlyFileIsReadAndWritesStayInMemory) {
    if (::geteuid() == 0) GTEST_SKIP() << "root can write read-only files";
    { SqlitePrefs::open(file, log)->setInt("Level", 3); }
    fs::remove(file + "-wal");
    fs::remove(file + "-shm");
    ::chmod(file.c_str(), 0444);
    ::chmod(dir.c_str(), 0555);
    auto p = SqlitePrefs::openOrMemory(file, log);
    ::chmod(dir.c_str(), 0755);
    p->setInt("Level", 5);
    EXPECT_EQ(p->getInt("Level"), 5);
    EXPECT_EQ(log.lines().size(), 1u);
}
}  // namespace
