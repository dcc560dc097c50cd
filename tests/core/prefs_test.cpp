/*
 * Holds the in-memory and the SQLite preference stores to one shared set of rules, then tries what
 * only a file can meet: reopening, numbers too wide for 32 bits, a second connection, damage and
 * read-only access. The fixture gives each test its own directory and its own Log, and several
 * tests count the log's lines as part of the result. Where a test changes the file behind the
 * store's back, it closes the store first and checks through a new open.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/core/sqlite_prefs.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        log.setEcho(false);
        // The process id and the test name keep runs and tests that go on at the same time out of
        // each other's files.
        dir = fs::temp_directory_path() / ("curbside-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        file = (dir / "prefs.sqlite3").string();
    }
    void TearDown() override {
        std::error_code ec;
        // Entries cannot be removed from a directory without write permission, so the owner's
        // rights come back first. The error_code overloads keep a failed clean-up from throwing.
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
    // The file store's test reads this entry back after reopening, so the two values must match.
    p.setString("State", "LevelSelection");
    EXPECT_EQ(p.getInt("Cash"), -5);
    EXPECT_EQ(p.getInt("cash", 9), 9) << "keys are case-sensitive";
    EXPECT_EQ(p.getString("Cash", "x"), "x") << "read as the other type gives the default";
    // A write of the other type replaces the entry: Cash held -5, and getInt now gives the default
    // 7.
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
        // Lives only in this block, so the store is closed and what the second open reads comes
        // from the file.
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

// Written by something other than the game: numbers past 32 bits hold at the nearest end
// instead of wrapping (a balance of 3 billion must not come back negative), each said once.
TEST_F(PrefsTest, StoredNumbersPast32BitsAreHeldAtTheNearestEnd) {
    // Opened and dropped at once, so that the prefs table exists for the raw insert below.
    SqlitePrefs::open(file, log);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "INSERT INTO prefs (key, int_value) VALUES ('Cash', 3000000000), ('Debt', -3000000000), "
                 "('Level', 2147483647), ('Low', -2147483648)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    auto p = SqlitePrefs::open(file, log);
    // The lowest value is spelled -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus is applied.
    const struct {
        const char* key;
        std::int32_t read;
    } cases[] = {{"Cash", 2147483647}, {"Debt", -2147483647 - 1}, {"Level", 2147483647}, {"Low", -2147483647 - 1}};
    for (const auto& c : cases) EXPECT_EQ(p->getInt(c.key), c.read) << c.key;
    // Level and Low lie exactly on the ends and are read as they stand, so only Cash and Debt are
    // reported.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "Preference 'Cash' holds 3000000000, out of range; read as 2147483647");
}

TEST_F(PrefsTest, AWriteIsOnDiskWhenTheCallReturns) {
    auto writer = SqlitePrefs::open(file, log);
    writer->setInt("Level", 4);
    // A second connection (as another process would) sees it without the writer closing.
    auto reader = SqlitePrefs::open(file, log);
    EXPECT_EQ(reader->getInt("Level"), 4);
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A store with some entries, closed; then `damage` changes its bytes.
std::string storeWithEntries(const std::string& file, Log& log) {
    {
        auto p = SqlitePrefs::open(file, log);
        // 40 values of 300 bytes make at least 12000 bytes, enough for the cut at 5000 and for
        // pages past the first 4096.
        for (int i = 0; i < 40; ++i) p->setString("Key " + std::to_string(i), std::string(300, 'x'));   // a few pages
    }
    // Read after the block has closed the store, since SQLite may keep recent writes in a separate
    // -wal file until then.
    return readAll(file);
}

struct Damage {
    const char* what;
    // Must create the file itself, because the directory is emptied before each case.
    std::function<void(const std::string& file, Log& log)> make;
};

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndAFreshStoreTakesItsPlace) {
    const Damage cases[] = {
        {"not a database", [](const std::string& f, Log&) { std::ofstream(f) << "this is not a database, but it might be someone's data"; }},
        {"cut short", [](const std::string& f, Log& l) {
             std::string bytes = storeWithEntries(f, l);
             // Ends inside the second page of 4096 bytes, so the file still begins as a database
             // does.
             std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes.substr(0, 5000);
         }},
        {"pages overwritten", [](const std::string& f, Log& l) {
             std::string bytes = storeWithEntries(f, l);
             // Every page after the first gets a b-tree page type that does not exist.
             for (std::size_t page = 4096; page < bytes.size(); page += 4096) bytes[page] = 0x42;
             std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes;
         }},
        {"another program's database", [](const std::string& f, Log& l) {
             auto other = SqlitePrefs::open(f, l);
             other.reset();
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             // Still a sound database with a table of the expected name, but without the key and
             // int_value columns the store uses.
             sqlite3_exec(db, "DROP TABLE prefs; CREATE TABLE prefs (name TEXT, colour TEXT)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const Damage& c : cases) {
        // Leftovers would change the expected name: with an earlier .bad-1 in place, this file
        // would become .bad-2.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(file, log);
        std::string damaged = readAll(file);
        // Making the damage goes through the store as well; clearing here leaves only what
        // openOrReset says to be counted.
        log.clear();
        std::string aside;
        auto p = SqlitePrefs::openOrReset(file, log, aside);
        EXPECT_EQ(aside, file + ".bad-1") << c.what;
        EXPECT_TRUE(readAll(aside) == damaged) << c.what << ": set aside as it was";
        ASSERT_EQ(log.lines().size(), 1u) << c.what;
        EXPECT_NE(log.lines()[0].find("set aside as " + aside), std::string::npos) << log.lines()[0];
        p->setInt("Cash", 10);
        p.reset();
        std::string again;
        auto reopened = SqlitePrefs::openOrReset(file, log, again);
        EXPECT_EQ(reopened->getInt("Cash"), 10) << c.what << ": the fresh store keeps what the next run saves";
        EXPECT_TRUE(again.empty()) << c.what;
    }
}

TEST_F(PrefsTest, EachDamagedFileKeepsItsOwnName) {
    for (int n = 1; n <= 3; ++n) {
        // From the second round on this overwrites the fresh store that the round before left at
        // the same path.
        std::ofstream(file, std::ios::trunc) << "garbage " << n;
        std::string aside;
        SqlitePrefs::openOrReset(file, log, aside);
        EXPECT_EQ(aside, file + ".bad-" + std::to_string(n));
        EXPECT_EQ(readAll(aside), "garbage " + std::to_string(n)) << "never over an earlier one";
    }
}

TEST_F(PrefsTest, AReadOnlyFileIsReadAndWritesStayInMemory) {
    if (::geteuid() == 0) GTEST_SKIP() << "root can write read-only files";
    { SqlitePrefs::open(file, log)->setInt("Level", 3); }
    // Removed while the directory can still be changed; once it is read-only, SQLite cannot create
    // these side files again.
    fs::remove(file + "-wal");
    fs::remove(file + "-shm");
    ::chmod(file.c_str(), 0444);
    ::chmod(dir.c_str(), 0555);
    std::string aside;
    auto p = SqlitePrefs::openOrReset(file, log, aside);
    ::chmod(dir.c_str(), 0755);
    EXPECT_TRUE(aside.empty()) << "a file that is fine but read-only is never set aside";
    // The file holds 3 and cannot take the 5, so reading 5 back shows that the value lives in
    // memory.
    p->setInt("Level", 5);
    EXPECT_EQ(p->getInt("Level"), 5);
    // The log is never cleared here, so opening, writing and reading together account for one
    // line.
    EXPECT_EQ(log.lines().size(), 1u);
}
}  // namespace
