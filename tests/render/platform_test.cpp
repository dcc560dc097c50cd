// The platform's window and address opener.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/platform/open_address.h"
#include "engine/platform/window.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;

// Opens an offscreen window twice in a row, then runs the address opener against a real child
// process. OpenerTest writes a small shell script into a folder of its own; startOpener launches
// it with the address, and argumentsOf waits for that child before reading back what the script
// recorded, so the order is start, wait, read. The last test goes through Engine::openAddress and
// looks at the log instead.
TEST(Window, OffscreenContextWithoutADisplay) {
    WindowSettings settings;
    settings.size = {64, 48};
    settings.offscreen = true;
    std::string error;
    auto window = Window::open(settings, error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->size(), glm::ivec2(64, 48));
    EXPECT_EQ(window->drawableSize(), glm::ivec2(64, 48));
    EXPECT_TRUE(window->offscreen());
    // Destroyed before the next open: a plain assignment would open the second window while the
    // first still existed, and nothing would be started again.
    window.reset();
    // The video subsystem is ended and started again cleanly.
    window = Window::open(settings, error);
    EXPECT_TRUE(window) << error;
}

// A stand-in opener that writes each argument it got on its own line.
class OpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("curbside-opener-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        opener = dir / "fake-open";
        // The temporary stream closes at the end of this statement, so the script is complete and
        // no longer open for writing when it is run. The quoted "$@" keeps an argument with spaces
        // on one line.
        std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << (dir / "args").string()
                              << "\"\n";
        fs::permissions(opener, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Without the wait, the file could be read before the script had written it. If the script
    // wrote no file, the result is an empty string.
    std::string argumentsOf(long child) {
        int status = 0;
        waitpid(static_cast<pid_t>(child), &status, 0);
        std::ifstream in(dir / "args");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path dir, opener;
};

TEST_F(OpenerTest, TheAddressIsOneArgumentAndNothingInItRuns) {
    // If a shell parsed this address, the semicolon would end the command and touch would create
    // the file "ran"; split at its spaces, it would fill several lines.
    const std::string address = "https://example.com/app?id=1&x=2; touch " + (dir / "ran").string() + " $(id) `id`";
    std::string error;
    long child = startOpener(opener.string(), address, error);
    ASSERT_GT(child, 0) << error;
    EXPECT_EQ(argumentsOf(child), address + "\n");
    EXPECT_FALSE(fs::exists(dir / "ran"));
}

TEST_F(OpenerTest, BadAddressesAndMissingOpenersAreReported) {
    struct Case {
        const char* program;
        const char* address;
        const char* error;
    };
    // A null program stands for the fixture's working script, so those rows can fail only because
    // of the address. The last row turns it round: a good address, a program that does not exist.
    const Case cases[] = {{nullptr, "", "no address"},
                          {nullptr, "--help", "refusing to open '--help'"},
                          {"curbside-no-such-opener", "https://example.com", "cannot start curbside-no-such-opener"}};
    for (auto [program, address, expected] : cases) {
        std::string error;
        EXPECT_EQ(startOpener(program ? program : opener.string(), address, error), -1) << address;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
    // The script's redirection creates this file even when it gets no arguments, so its absence
    // shows that the script never ran.
    EXPECT_FALSE(fs::exists(dir / "args"));
}

TEST(DesktopOpener, EngineLogsTheAddressAndTheFailure) {
    Engine engine;
    engine.log().setEcho(false);
    useDesktopOpener(engine);
    engine.openAddress("-not-an-address");
    EXPECT_TRUE(engine.log().contains("Open address: -not-an-address"));
    EXPECT_TRUE(engine.log().contains("Open address failed: refusing to open '-not-an-address': not an address"));
}

}  // namespace
