// Where the game finds its data and puts its log and screenshots, from the environment
// and from where the executable stands.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "app/window_screenshot.h"
#include "engine/platform/paths.h"

namespace {
namespace fs = std::filesystem;

// Sets the variables for one test and puts the old values back after it.
class EnvTest : public ::testing::Test {
protected:
    // Only the home folder exists at the start; a test adds the other files it needs.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("curbside-paths-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "home");
    }
    // No stored value means the variable was not set before the test, so it is removed again and
    // not set to an empty text.
    void TearDown() override {
        for (const auto& [name, value] : saved_)
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        fs::remove_all(dir);
    }
    // Sets the variable, or removes it when there is no value. The old value is saved on the first
    // call only: tests set the same name once per case, and a later call would save the test's own
    // value over the real one.
    void set(const std::string& name, const std::optional<std::string>& value) {
        if (!saved_.contains(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) ::setenv(name.c_str(), value->c_str(), 1);
        else ::unsetenv(name.c_str());
    }
    // Creates the parent folders as well and replaces the text of a file already there.
    void touch(const fs::path& file, const std::string& text = "{}") {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    fs::path home() const { return dir / "home"; }
    fs::path dir;

private:
    // The value each changed variable had before the test; nullopt for one that was not set.
    std::map<std::string, std::optional<std::string>> saved_;
};

// One row of the table: the environment to set up and the folder that must come out of it.
struct FolderCase {
    const char* what;
    std::optional<std::string> xdg;    // the variable, with {dir} for the test folder
    bool home;                         // HOME set to {dir}/home
    std::string expected;              // with {dir}; empty: none
};

// The search starts again from the front after each replacement, so it ends only because the
// folder's own path does not contain "{dir}".
std::string expand(std::string text, const fs::path& dir) {
    for (auto at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}")) text.replace(at, 5, dir.string());
    return text;
}

TEST_F(EnvTest, TheLogGoesToTheStateFolder) {
    const FolderCase cases[] = {
        {"XDG_STATE_HOME", "{dir}/state", true, "{dir}/state/curbside"},
        {"unset", std::nullopt, true, "{dir}/home/.local/state/curbside"},
        {"relative, which XDG says to ignore", "state", true, "{dir}/home/.local/state/curbside"},
        {"no home at all", std::nullopt, false, ""},
    };
    // Both variables are set or removed in each case, so nothing carries over from the case before
    // or from the user's own environment.
    for (const FolderCase& c : cases) {
        set("XDG_STATE_HOME", c.xdg ? std::optional(expand(*c.xdg, dir)) : std::nullopt);
        set("HOME", c.home ? std::optional(home().string()) : std::nullopt);
        EXPECT_EQ(engine::resolveStateDir(), fs::path(expand(c.expected, dir))) << c.what;
    }
}

// Checks the order of the sources: the variable wins over user-dirs.dirs, which wins over Pictures
// under home. The first case provides both a variable and a file to show which one counts.
TEST_F(EnvTest, ScreenshotsGoToThePicturesFolderTheDesktopNames) {
    struct Case {
        const char* what;
        std::optional<std::string> variable;
        std::optional<std::string> userDirs;   // the line in ~/.config/user-dirs.dirs
        std::string expected;
    };
    // {dir} is filled in by the test, but $HOME goes into the file as it stands, so the code under
    // test has to expand it.
    const Case cases[] = {
        {"XDG_PICTURES_DIR", "{dir}/shots", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "{dir}/shots"},
        {"user-dirs.dirs under home", std::nullopt, "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "{dir}/home/Bilder"},
        {"user-dirs.dirs absolute", std::nullopt, "XDG_PICTURES_DIR=\"{dir}/pics\"", "{dir}/pics"},
        {"user-dirs.dirs without pictures", std::nullopt, "XDG_MUSIC_DIR=\"$HOME/Music\"", "{dir}/home/Pictures"},
        {"no user-dirs.dirs", std::nullopt, std::nullopt, "{dir}/home/Pictures"},
    };
    // XDG_CONFIG_HOME is removed so that a value from the user's session cannot lead the lookup
    // away from the test's own .config folder.
    for (const Case& c : cases) {
        set("HOME", home().string());
        set("XDG_CONFIG_HOME", std::nullopt);
        set("XDG_PICTURES_DIR", c.variable ? std::optional(expand(*c.variable, dir)) : std::nullopt);
        // Without this the last case, which has no file, would read the one written by the case
        // before.
        fs::remove_all(home() / ".config");
        // The comment line ahead of the setting makes sure that lines of other kinds are passed
        // over.
        if (c.userDirs) touch(home() / ".config" / "user-dirs.dirs", "# written by xdg-user-dirs-update\n" + expand(*c.userDirs, dir) + "\n");
        EXPECT_EQ(engine::resolvePicturesDir(), fs::path(expand(c.expected, dir))) << c.what;
    }
}

TEST_F(EnvTest, TheDataInstalledBesideTheExecutableComesFirst) {
    touch(dir / "usr" / "share" / "curbside" / "scenes" / "index.json");
    touch(dir / "usr" / "bin" / "curbside", "");
    touch(dir / "build" / "app" / "curbside", "");
    // Both executables have this folder above them. The packaged one must still pick the share
    // folder beside its bin, and only the build tree falls back to the assets.
    touch(dir / "assets" / "scenes" / "index.json");   // a source tree above both
    struct Case {
        const char* what;
        std::optional<std::string> fromCommandLine;
        fs::path executable;
        fs::path expected;
    };
    // The folder given with --data is returned although it was never created and although
    // installed data lies beside the executable.
    const Case cases[] = {
        {"unpacked package", std::nullopt, dir / "usr" / "bin" / "curbside", dir / "usr" / "share" / "curbside"},
        {"build tree", std::nullopt, dir / "build" / "app" / "curbside", dir / "assets"},
        {"--data", (dir / "mine").string(), dir / "usr" / "bin" / "curbside", dir / "mine"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::resolveDataDir(c.fromCommandLine, c.executable), c.expected) << c.what;
}

TEST(RunningExecutable, IsTheProgramsOwnFileWhateverArgv0Says) {
    // The bare name gives no folder, so an absolute path can only come from asking the system
    // about the running process.
    fs::path self = engine::runningExecutable("curbside");
    EXPECT_TRUE(self.is_absolute()) << self;
    // Compares the files themselves and not the text of the paths, so a link somewhere in the path
    // does no harm.
    EXPECT_TRUE(fs::equivalent(self, "/proc/self/exe")) << self;
}

TEST_F(EnvTest, AScreenshotNeverReplacesAnEarlierOne) {
    // One fixed time for the three calls, so a time in the name cannot be what tells the files
    // apart.
    std::time_t when = 1'800'000'000;
    fs::path first = curbside::freshScreenshotPath(dir, when);
    EXPECT_EQ(first.parent_path(), dir);
    EXPECT_TRUE(first.filename().string().starts_with("curbside-")) << first;
    EXPECT_EQ(first.extension(), ".png");
    // The file has to exist before the next call, which is how that call can find the name taken.
    touch(first, "png");
    fs::path second = curbside::freshScreenshotPath(dir, when);
    touch(second, "png");
    fs::path third = curbside::freshScreenshotPath(dir, when);
    EXPECT_NE(second, first);
    EXPECT_NE(third, second);
    EXPECT_NE(third, first);
}

}  // namespace
