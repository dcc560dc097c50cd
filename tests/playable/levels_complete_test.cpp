// Every shipped level is driven to Complete by the autopilot, headless, with the first
// vehicle and with the largest vehicle the level fits; a failure names the level.
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/autopilot_run.h"
#include "app/bootstrap.h"

namespace {

class PlayableLevels : public ::testing::Test {
protected:
    static void SetUpTestSuite() { curbside::registerAllTypes(); }
    PlayableLevels() {
        launch.dataDir = std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets";
        // Per process: ctest runs the cases side by side.
        launch.saveDir = std::filesystem::temp_directory_path() / ("curbside-playable-" + std::to_string(::getpid()));
        launch.echoLog = false;
    }
    ~PlayableLevels() override { std::filesystem::remove_all(launch.saveDir); }

    // A fresh save folder per run: nothing one level unlocks or pays changes the next.
    curbside::LevelRun drive(int level, int vehicle) {
        std::filesystem::remove_all(launch.saveDir);
        return curbside::driveLevel(launch, level, vehicle);
    }
    engine::Launch launch;
};

TEST_F(PlayableLevels, TheSceneHasAtLeastTenLevels) { EXPECT_GE(curbside::levelCount(launch), 10); }

TEST_F(PlayableLevels, EveryLevelCompletesWithTheFirstAndTheLargestVehicle) {
    int levels = curbside::levelCount(launch);
    ASSERT_GT(levels, 0);
    for (int n = 1; n <= levels; ++n) {
        curbside::LevelRun first = drive(n, 1);
        ASSERT_TRUE(first.started) << "level " << n;
        EXPECT_EQ(first.level, n);
        EXPECT_EQ(first.status, game::LevelManager::LevelStatus::Complete) << "level " << n << " with vehicle 1";
        if (first.largestVehicle <= 1) continue;
        curbside::LevelRun largest = drive(n, first.largestVehicle);
        EXPECT_EQ(largest.status, game::LevelManager::LevelStatus::Complete)
            << "level " << n << " with vehicle " << first.largestVehicle;
    }
}

}  // namespace
