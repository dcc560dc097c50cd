// The curbside executable from the outside: exit codes and messages of whole runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/sqlite_prefs.h"
#include "run_curbside.h"

namespace {
using cli_support::curbside;
using cli_support::Outcome;
using CliTest = cli_support::RunFolder;
namespace fs = std::filesystem;

// The arguments are pasted into a shell command, so a row can use quotes: '' passes an empty
// argument. The message is a part of the output to look for.
struct BadArgs {
    const char* args;
    const char* message;
};

// Each row must be refused as a usage error: status 2, a line saying what is wrong, and the usage.
// Rows that expect just "curbside:" leave the rest of the wording open.
TEST_F(CliTest, BadCommandLinesPrintOneLineAndTheUsageAndExitTwo) {
    // "nan" has a row of its own because it reads as a number but compares false with any bound,
    // so a range check written as "below or above" would let it through. The --record and --replay
    // rows are options that are valid alone but not in that combination.
    const BadArgs cases[] = {
        {"--level zero", "--level takes a level number"},
        {"--level all", "--level all needs --autopilot"},
        {"--vehicle 0", "--vehicle takes a vehicle number"},
        {"--frames x", "curbside:"},
        {"--size 12", "a size is WIDTHxHEIGHT"},
        {"--size 100x", "a size is WIDTHxHEIGHT"},
        {"--no-such-option", "curbside:"},
        {"--scene A --scene-file b.json", "cannot be used together"},
        {"scenario", "curbside:"},
        {"--autopilot --level 1 --record run.replay", "--record needs --headless --autopilot --level N"},
        {"--headless --autopilot --level all --record run.replay", "--record needs --headless --autopilot --level N"},
        {"--headless --replay run.replay --level 2", "--replay plays the replay's own level and vehicle"},
        {"--replay run.replay --autopilot", "--replay plays the replay's own level and vehicle"},
        {"--fps-cap -1", "--fps-cap takes frames per second"},
        {"--fps-cap 5000", "--fps-cap takes frames per second"},
        {"--fps-cap fast", "curbside:"},
        {"--fps 0", "--fps takes frames per second"},
        {"--fps nan", "--fps takes frames per second"},
        {"--fps 0.5", "--fps takes frames per second"},
        {"--scene ''", "--scene takes a scene name"},
        {"--scene-file ''", "--scene-file takes a file name"},
    };
    for (const BadArgs& c : cases) {
        // The save folder is added to every row, so even a run that was wrongly accepted would
        // write its saves in the test's own folder. It is no scenario file, so the bare "scenario"
        // row still lacks one.
        Outcome run = curbside(std::string(c.args) + " " + saveDir());
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << ": " << run.output;
        EXPECT_NE(run.output.find("Usage:"), std::string::npos) << c.args;
    }
}

// These values are well formed and fail only because the build has no such level, vehicle or
// scene. The expected texts stop before the highest number, so adding levels or vehicles does not
// break them as long as there are fewer than 999.
TEST_F(CliTest, AChoiceTheBuildLacksExitsTwoWithOneLineAndTheUsage) {
    const BadArgs cases[] = {
        {"--level 999", "curbside: --level 999 is not in this build: it has levels 1 to "},
        {"--vehicle 999", "curbside: --vehicle 999 is not in this build: it has vehicles 1 to "},
        {"--level 1 --vehicle 999", "--vehicle 999 is not in this build"},
        {"--headless --autopilot --level 999", "--level 999 is not in this build"},
        {"--scene 'No Such Scene'", "curbside: --scene 'No Such Scene' is not a scene of this build"},
        {"--scene 'No Such Scene' --level 1", "--scene 'No Such Scene' is not a scene of this build"},
    };
    for (const BadArgs& c : cases) {
        // If a choice were accepted after all, the run would end by itself after one frame and
        // fail on the status, instead of playing on.
        Outcome run = curbside(std::string(c.args) + " --headless --frames 1 " + saveDir());
        EXPECT_EQ(run.status, 2) << c.args << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << ": " << run.output;
        EXPECT_NE(run.output.find("Usage:"), std::string::npos) << c.args;
        EXPECT_EQ(run.output.find("Stored"), std::string::npos) << c.args << ": nothing was clamped, nothing ran";
    }
}

// Runs the game with a level and a vehicle, then opens the preferences it left behind and looks
// for the two keys.
TEST_F(CliTest, AChoiceOnTheCommandLineHoldsForThatRunOnly) {
    Outcome chosen = curbside("--headless --frames 2 --level 2 --vehicle 1 " + saveDir());
    // Must hold before the store is read: a run that failed early would have stored nothing
    // either, and the missing keys would prove nothing.
    ASSERT_EQ(chosen.status, 0) << chosen.output;
    engine::Log log;
    log.setEcho(false);
    // Opened after the run has ended, through the engine's own class, at the place where the
    // program keeps its preferences under the save folder.
    auto store = engine::SqlitePrefs::open((dir / "save" / "prefs.sqlite3").string(), log);
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->find("Level")) << "the choice was not stored";
    EXPECT_FALSE(store->find("Vehicle"));
}

// Three scene files that cannot open: a component type nobody knows, text that is not JSON, and a
// scene whose own name is empty.
TEST_F(CliTest, ABadStartupSceneExitsTwoNamingFileAndPath) {
    std::string bad = write("bad.json", R"({ "name": "Bad", "objects": [ { "name": "A", "components": [ { "type": "NoSuchType" } ] } ] })");
    Outcome run = curbside("--headless --frames 1 --scene-file " + bad + " " + saveDir());
    EXPECT_EQ(run.status, 2);
    // The command line's own last word says why, not only that it failed.
    EXPECT_NE(run.output.find("did not load: " + bad + ": objects[0].components[0]: unknown component type 'NoSuchType'"),
              std::string::npos)
        << run.output;
    std::string broken = write("broken.json", "{ not json");
    EXPECT_EQ(curbside("--headless --frames 1 --scene-file " + broken + " " + saveDir()).status, 2);
    // A file naming itself "" is still the scene that opens, not the build's first one.
    std::string nameless = write("nameless.json", R"({ "name": "", "objects": [ { "name": "A", "components": [ { "type": "NoSuchType" } ] } ] })");
    Outcome namelessRun = curbside("--headless --frames 1 --scene-file " + nameless + " " + saveDir());
    EXPECT_EQ(namelessRun.status, 2) << namelessRun.output;
    // The status alone would not show which scene was tried. This type occurs only in the nameless
    // file, so the message proves that this file was the one read.
    EXPECT_NE(namelessRun.output.find("unknown component type 'NoSuchType'"), std::string::npos) << namelessRun.output;
}

// Two extremes over 600 frames each: a scene with nothing to update or draw, and one with 10,000
// text objects.
TEST_F(CliTest, HeadlessRunsOfEmptyAndLargeScenesExitZero) {
    std::string empty = write("empty.json", R"({ "name": "Empty", "objects": [] })");
    EXPECT_EQ(curbside("--headless --frames 600 --scene-file " + empty + " " + saveDir()).status, 0);
    nlohmann::json objects = nlohmann::json::array();
    // Spreads the labels on a grid 100 wide: number 1234 stands at x = 34, z = 12. The component
    // list is built with json::array() because a plain braced list around a single object need not
    // become an array of one.
    for (int i = 0; i < 10000; ++i)
        objects.push_back({{"name", "Label " + std::to_string(i)},
                           {"transform", {{"position", {i % 100, 0, i / 100}}}},
                           {"components", nlohmann::json::array({{{"type", "Text"}, {"text", std::to_string(i)}}})}});
    std::string big = write("big.json", nlohmann::json{{"name", "Big"}, {"objects", objects}}.dump());
    Outcome run = curbside("--headless --frames 600 --scene-file " + big + " " + saveDir());
    EXPECT_EQ(run.status, 0) << run.output;
}

// SDL_VIDEODRIVER is taken out of the environment because it can name a driver that needs no
// display, and the run would then go on unseen. The status is 1, not 2: the command line is fine,
// the machine lacks something. The timeout ends a run that plays on.
TEST_F(CliTest, PlayWithoutADisplaySaysSoInsteadOfRunningUnseen) {
    // With a display the game would really open its window, so the case can be tested only where
    // neither variable is set.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "this machine has a display";
    Outcome run = curbside(saveDir(), "env -u SDL_VIDEODRIVER timeout 60 ");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("no display to open a window on"), std::string::npos) << run.output;
}

// The version macro is joined to the literal before it at compile time. The text may go on after
// the version, but the output must hold exactly one line break.
TEST_F(CliTest, VersionIsOneLineWithTheProjectVersion) {
    Outcome run = curbside("--version");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.output.starts_with("curbside " CURBSIDE_VERSION)) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

// A file that cannot be opened gives an empty list, just as an empty file does, so callers have to
// check for that before they take the first or last line.
std::vector<std::string> fileLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Runs the program with its state folder pointed into the test folder in different ways, then
// looks at which files appeared.
TEST_F(CliTest, GameRunsKeepALogFileAndScenarioRunsLeaveNone) {
    std::string scene = write("scene.json", R"({ "name": "E", "objects": [] })");
    std::string bad = write("bad.json", R"({ "name": "Bad", "objects": [ { "name": "A", "components": [ { "type": "NoSuchType" } ] } ] })");
    std::string scenario = write("pass.json", R"({ "scene": "E", "scenes": { "E": { "name": "E", "objects": [] } },
        "steps": [ { "frames": 1 } ] })");
    const std::string state = (dir / "state").string(), home = (dir / "home").string();
    // The env text goes in front of the command, either as plain assignments or as a call of env,
    // which is needed to unset a variable.
    struct Case {
        const char* what;
        std::string env, args;
        std::string logFile;       // empty: no log file anywhere
        std::string logged;        // what one of the lines holds
    };
    // The log goes below XDG_STATE_HOME when that is set, and below .local/state in the home
    // folder otherwise. The scenario row sets both, so a log in either place would be noticed.
    const Case cases[] = {
        {"headless run", "XDG_STATE_HOME=" + state, "--headless --frames 1 --scene-file " + scene,
         state + "/curbside/curbside.log", "data " + std::string(CURBSIDE_SOURCE_DIR) + "/assets, saves "},
        {"default folder", "env -u XDG_STATE_HOME HOME=" + home, "--headless --frames 1 --scene-file " + scene,
         home + "/.local/state/curbside/curbside.log", " started; data "},
        {"failed start", "XDG_STATE_HOME=" + state, "--headless --frames 1 --scene-file " + bad,
         state + "/curbside/curbside.log", "unknown component type 'NoSuchType'"},
        {"scenario", "XDG_STATE_HOME=" + state + " HOME=" + home, "scenario " + scenario, "", ""},
    };
    for (const Case& c : cases) {
        // Both folders go before each case. Otherwise the log of the headless run could pass for
        // that of the failed start, and the scenario row would find folders it did not make.
        fs::remove_all(dir / "state");
        fs::remove_all(dir / "home");
        Outcome run = curbside(c.args + " " + saveDir(), c.env + " ");
        if (c.logFile.empty()) {
            // Looks for the folders, not the log file, so a scenario run that merely created an
            // empty folder fails too.
            EXPECT_FALSE(fs::exists(dir / "state") || fs::exists(dir / "home")) << c.what;
            continue;
        }
        std::vector<std::string> lines = fileLines(c.logFile);
        // An ASSERT, because front() and back() below are undefined on an empty list.
        ASSERT_FALSE(lines.empty()) << c.what << ": " << run.output;
        EXPECT_NE(lines.front().find("curbside " CURBSIDE_VERSION), std::string::npos) << c.what << ": " << lines.front();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(c.logged) != std::string::npos; }))
            << c.what << ": " << lines.back();
    }
}

// Four files in one run: one that passes, then one with an unmet expectation, one with an unknown
// step and one that does not exist. Each must get its own line, so a failure does not stop the
// files after it, and one failure is enough for status 1.
TEST_F(CliTest, ScenarioCommandReportsEachFile) {
    std::string pass = write("pass.json", R"({ "scene": "E", "scenes": { "E": { "name": "E", "objects": [] } },
        "steps": [ { "frames": 1 }, { "expect": { "scene": "E" } } ] })");
    std::string fail = write("fail.json", R"({ "scene": "E", "scenes": { "E": { "name": "E", "objects": [] } },
        "steps": [ { "frames": 1 }, { "expect": { "exists": "Nothing" } } ] })");
    std::string unknown = write("unknown.json", R"({ "scene": "E", "scenes": { "E": { "name": "E", "objects": [] } },
        "steps": [ { "teleport": 1 } ] })");
    Outcome run = curbside("scenario " + pass + " " + fail + " " + unknown + " " + (dir / "missing.json").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("PASS " + pass), std::string::npos) << run.output;
    // Steps are counted from 0, so the expectation, second in the list, is step 1.
    EXPECT_NE(run.output.find("FAIL " + fail + ": step 1 (expect exists): 'Nothing', got nothing"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("FAIL " + unknown + ": step 0: unknown step"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("FAIL " + (dir / "missing.json").string()), std::string::npos) << run.output;
}

// The scenario has no "scenes" of its own, so "Mine" can come only from the data folder. It passes
// only if --data was understood, whether it stands before the command or after the files.
TEST_F(CliTest, ScenarioOptionsGoBeforeOrAfterTheFiles) {
    write("data/scenes/index.json", R"({ "Mine": "mine.json" })");
    write("data/scenes/mine.json", R"({ "name": "Mine", "objects": [] })");
    std::string file = write("mine.json", R"({ "scene": "Mine", "steps": [ { "frames": 1 }, { "expect": { "scene": "Mine" } } ] })");
    std::string data = "--data " + (dir / "data").string();
    for (const std::string& args : {data + " scenario " + file, "scenario " + file + " " + data}) {
        Outcome run = curbside(args);
        EXPECT_EQ(run.status, 0) << args << ": " << run.output;
        EXPECT_NE(run.output.find("PASS " + file), std::string::npos) << args << ": " << run.output;
    }
}
}  // namespace
