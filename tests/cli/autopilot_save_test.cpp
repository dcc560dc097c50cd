// The autopilot's throwaway saves: another user's link at the folder name it once used
// (the predictable /tmp/curbside-autopilot-<pid>) is not followed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/planted_link.h"
#include "run_curbside.h"

namespace {
namespace fs = std::filesystem;
using AutopilotSaveTest = cli_support::RunFolder;

TEST_F(AutopilotSaveTest, ALinkAtTheOldScratchNameIsNotFollowed) {
    fs::create_directories(dir / "victim");
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Waits until the link for its own pid is in place, then becomes the game.
        char go = 0;
        ::close(gate[1]);
        if (::read(gate[0], &go, 1) != 1) ::_exit(127);
        int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        ::execl(CURBSIDE_BINARY, "curbside", "--headless", "--autopilot", "--level", "1", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(gate[0]);
    fs::path oldName = fs::temp_directory_path() / ("curbside-autopilot-" + std::to_string(child));
    fs::remove_all(oldName);
    bool planted = testing_support::plantLink(dir / "victim", oldName);
    ASSERT_EQ(::write(gate[1], "x", 1), 1);
    ::close(gate[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(planted);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the level was completed";
    EXPECT_TRUE(fs::is_empty(dir / "victim")) << "nothing was written through the link";
    EXPECT_TRUE(fs::is_symlink(oldName)) << "nor was the link touched";
    fs::remove(oldName);
}

}  // namespace
