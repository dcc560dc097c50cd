// Saves and temporary folders when someone else got there first: another local user may
// leave links where the game is about to write. Nothing is ever written through them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/temp_folder.h"
#include "engine/platform/paths.h"
#include "tests/support/planted_link.h"

namespace {
namespace fs = std::filesystem;

// Read as binary so that the bytes come back unchanged. A missing file reads as empty, so
// comparing with a known text also proves that the file is there.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SaveFolderTest : public ::testing::Test {
protected:
    // With an empty path the tests would write relative to the working directory. A fatal failure
    // here makes googletest skip the test body.
    void SetUp() override { ASSERT_FALSE(dir.path().empty()); }
    engine::TempFolder dir{"curbside-save-folder-test"};
    fs::path victim() const { return dir.path() / "victim"; }
};

// Opening a link for writing changes the file it points to, while renaming a finished file onto
// the link replaces the link itself. The checks tell the two apart: the victim keeps its text and
// the target ends as a plain file.
TEST_F(SaveFolderTest, AtomicWritesReplaceLinksInsteadOfWritingThroughThem) {
    struct Case {
        const char* what;
        const char* link;   // where the link is planted, beside the target "prefs.dat"
    };
    const Case cases[] = {
        {"a link at the target", "prefs.dat"},
        {"a link at the old temporary name", "prefs.dat.tmp"},
    };
    for (const Case& c : cases) {
        // Starts each case with an empty folder, so the link planted in the case before is gone.
        fs::remove_all(dir.path() / "save");
        fs::create_directories(dir.path() / "save");
        std::ofstream(victim()) << "someone else's file";
        ASSERT_TRUE(testing_support::plantLink(victim(), dir.path() / "save" / c.link));
        std::string error;
        ASSERT_TRUE(engine::writeFileAtomically(dir.path() / "save" / "prefs.dat", "progress", error)) << c.what << ": " << error;
        EXPECT_EQ(readAll(victim()), "someone else's file") << c.what;
        EXPECT_FALSE(fs::is_symlink(dir.path() / "save" / "prefs.dat")) << c.what;
        EXPECT_EQ(readAll(dir.path() / "save" / "prefs.dat"), "progress") << c.what;
        // The planted link may stay, but a temporary file of the writer's own must not.
        for (const auto& entry : fs::directory_iterator(dir.path() / "save")) {
            std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "prefs.dat" || name == c.link) << c.what << ": left behind " << name;
        }
    }
}

TEST_F(SaveFolderTest, TemporaryFoldersAreNewAndPrivate) {
    std::set<fs::path> seen;
    for (int i = 0; i < 3; ++i) {
        // Destroyed at the end of each pass, together with its contents. The names must differ all
        // the same, although the earlier folder is gone by then.
        engine::TempFolder folder("curbside-save-folder-test");
        ASSERT_FALSE(folder.path().empty());
        EXPECT_TRUE(seen.insert(folder.path()).second) << "each is a new folder";
        // lstat describes the path itself; stat would follow a link and report the folder behind
        // it.
        struct stat info {};
        ASSERT_EQ(::lstat(folder.path().c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode)) << "a real folder, not a link";
        EXPECT_EQ(info.st_uid, ::geteuid());
        // The mask drops the file type bits and leaves the permissions: everything for the owner,
        // nothing for others.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        std::ofstream(folder.path() / "prefs.sqlite3") << "x";
        // Here the victim is a folder, so a removal that went through the link would take "keep"
        // with it.
        fs::create_directories(victim());
        std::ofstream(victim() / "keep") << "someone else's file";
        ASSERT_TRUE(testing_support::plantLink(victim(), folder.path() / "planted"));
    }
    for (const fs::path& p : seen) EXPECT_FALSE(fs::exists(p)) << "removed with what was in it";
    EXPECT_EQ(readAll(victim() / "keep"), "someone else's file") << "removing never follows a link inside";
}

}  // namespace
