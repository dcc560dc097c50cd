// A replay drives the level again to the very same end: every shipped level's autopilot
// run, recorded and played back headless, comes to the same outcome at the same time. A
// replay made with other level or vehicle data, or of a level the build does not have, is
// refused at the start instead of drifting.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/autopilot_run.h"
#include "app/replay_run.h"
#include "tests/support/level_vehicles.h"

namespace {

using Status = game::LevelManager::LevelStatus;

class RoundTrip : public ::testing::Test {
protected:
    RoundTrip() {
        launch.dataDir = std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets";
        launch.saveDir = std::filesystem::temp_directory_path() / ("curbside-round-trip-" + std::to_string(::getpid()));
        launch.echoLog = false;
    }
    ~RoundTrip() override { std::filesystem::remove_all(launch.saveDir); }

    curbside::LevelRun drive(int level) {
        std::filesystem::remove_all(launch.saveDir);
        return curbside::driveLevel(launch, level, 1);
    }
    curbside::LevelRun play(const game::Replay& replay, std::string& refusal) {
        std::filesystem::remove_all(launch.saveDir);
        return curbside::playReplay(launch, replay, refusal);
    }
    engine::Launch launch;
};

// One level per test, so the levels run side by side; the playable tests hold the table
// to the levels the build has.
class EveryLevel : public RoundTrip, public ::testing::WithParamInterface<testing_support::LevelRunCase> {};

TEST_P(EveryLevel, AutopilotRunReplaysToTheSameOutcomeAtTheSameTime) {
    const int n = GetParam().level;
    curbside::LevelRun recorded = drive(n);
    ASSERT_TRUE(recorded.replay) << "level " << n << " kept no replay";
    EXPECT_EQ(recorded.replay->outcome, recorded.status) << "level " << n;
    EXPECT_EQ(recorded.replay->seconds, recorded.seconds) << "level " << n;
    std::string refusal;
    curbside::LevelRun replayed = play(*recorded.replay, refusal);
    EXPECT_EQ(refusal, "") << "level " << n;
    EXPECT_EQ(replayed.level, n);
    EXPECT_EQ(replayed.status, recorded.status) << "level " << n;
    EXPECT_EQ(replayed.seconds, recorded.seconds) << "level " << n;   // the same frame, to the bit
}
INSTANTIATE_TEST_SUITE_P(RoundTrip, EveryLevel, ::testing::ValuesIn(testing_support::hatchRuns()),
                         [](const auto& info) { return testing_support::runName(info.param, false); });

TEST_F(RoundTrip, AReplayOfOtherDataIsRefusedAtTheStart) {
    curbside::LevelRun recorded = drive(1);
    ASSERT_TRUE(recorded.replay);
    struct Case {
        const char* what;
        void (*edit)(game::Replay&);
        const char* refusal;
    };
    const Case kCases[] = {
        {"other level data", [](game::Replay& r) { ++r.levelHash; }, "it was made with other data for level 1"},
        {"other vehicle data", [](game::Replay& r) { ++r.vehicleHash; }, "it was made with other data for vehicle 1"},
        {"a level the build lacks", [](game::Replay& r) { r.level = 999; }, "it is of level 999, not"},
    };
    for (const Case& c : kCases) {
        game::Replay replay = *recorded.replay;
        c.edit(replay);
        std::string refusal;
        curbside::LevelRun run = play(replay, refusal);
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.what << ": " << refusal;
        EXPECT_EQ(run.status, Status::Playing) << c.what << ": nothing was driven";
    }
}

}  // namespace
