// Every shipped level is driven to Complete by the autopilot, headless, with each vehicle
// it is meant for (the shared table; vehicle 1 and at least one other everywhere), and none
// can be won by holding a single pedal. A failure names the level and the vehicle.
#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "app/autopilot_run.h"
#include "app/bootstrap.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/vehicle/car_controller.h"
#include "game/autopilot/solution_path.h"
#include "game/play/camera_handler.h"
#include "game/play/game_manager.h"
#include "tests/support/level_vehicles.h"

namespace {

using Status = game::LevelManager::LevelStatus;

using testing_support::kMeantFor;
using testing_support::LevelRunCase;

class PlayableLevels : public ::testing::Test {
protected:
    static void SetUpTestSuite() { curbside::registerAllTypes(); }
    PlayableLevels() {
        launch.dataDir = std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets";
        launch.scene = "Game Play";
        // Per process: ctest runs the cases side by side.
        launch.saveDir = std::filesystem::temp_directory_path() / ("curbside-playable-" + std::to_string(::getpid()));
        launch.echoLog = false;
    }
    ~PlayableLevels() override { std::filesystem::remove_all(launch.saveDir); }

    // A fresh save folder per run: nothing one level unlocks or pays changes the next.
    std::unique_ptr<engine::Engine> open(int level, int vehicle) {
        std::filesystem::remove_all(launch.saveDir);
        std::string error;
        auto e = curbside::launchEngine(launch, error, [&](engine::Engine& en) {
            en.prefs().setInt("Level", level);
            en.prefs().setInt("Vehicle", vehicle);
        });
        EXPECT_TRUE(e) << error;
        return e;
    }
    curbside::LevelRun drive(int level, int vehicle) {
        std::filesystem::remove_all(launch.saveDir);
        return curbside::driveLevel(launch, level, vehicle);
    }
    engine::Launch launch;
};

TEST_F(PlayableLevels, TheTableCoversEveryLevel) {
    ASSERT_EQ(static_cast<int>(kMeantFor.size()), curbside::levelCount(launch));
    for (const auto& [level, vehicles] : kMeantFor) {
        EXPECT_EQ(vehicles.front(), 1) << "level " << level;
        EXPECT_GE(vehicles.size(), 2u) << "level " << level;
    }
}

// One level with one vehicle (and gear) per test, so the sweeps run side by side.
class LevelRuns : public PlayableLevels, public ::testing::WithParamInterface<LevelRunCase> {};
using CompletedRuns = LevelRuns;
using PedalRuns = LevelRuns;

TEST_P(CompletedRuns, EveryLevelCompletesWithEachVehicleItIsMeantFor) {
    const auto [level, vehicle, gear] = GetParam();
    curbside::LevelRun run = drive(level, vehicle);
    ASSERT_TRUE(run.started) << "level " << level;
    EXPECT_EQ(run.level, level);
    EXPECT_EQ(run.status, Status::Complete) << "level " << level << " with vehicle " << vehicle;
    // A player who watches the whole intro first still has the time to drive it.
    EXPECT_LE(run.seconds + game::CameraHandler::kIntroSeconds, run.timeLimit) << "level " << level;
}
class TableRows : public PlayableLevels, public ::testing::WithParamInterface<testing_support::LevelVehicles> {};

TEST_P(TableRows, TheTableAgreesWithTheLevelsPath) {
    const auto& [level, vehicles] = GetParam();
    auto e = open(level, 1);
    auto* gm = e ? e->scene().findObjectOfType<game::GameManager>() : nullptr;
    auto* lm = gm ? gm->levelManager.get() : nullptr;
    auto* path = lm ? lm->object().getComponentInChildren<game::SolutionPath>() : nullptr;
    ASSERT_TRUE(path) << "level " << level;
    EXPECT_EQ(path->vehicles, vehicles) << "level " << level;
}
INSTANTIATE_TEST_SUITE_P(PlayableLevels, TableRows, ::testing::ValuesIn(kMeantFor),
                         [](const auto& info) { return testing_support::levelName(info.param.level); });

INSTANTIATE_TEST_SUITE_P(PlayableLevels, CompletedRuns, ::testing::ValuesIn(testing_support::meantForRuns()),
                         [](const auto& info) { return testing_support::runName(info.param, false); });

TEST_F(PlayableLevels, AVehicleALevelIsNotMeantForIsNotDriven) {
    for (const auto& [level, vehicles] : kMeantFor)
        for (int vehicle = 1; vehicle <= 6; ++vehicle) {
            if (std::find(vehicles.begin(), vehicles.end(), vehicle) != vehicles.end()) continue;
            curbside::LevelRun run = drive(level, vehicle);
            EXPECT_FALSE(run.fits) << "level " << level << " with vehicle " << vehicle;
            EXPECT_EQ(run.status, Status::Playing);
            return;   // one such pair shows the rule
        }
}

// A new player's try: skip the intro, then hold the gas (or the gas in reverse) for 45 s
// without steering, in the hatch and in the last vehicle the level is for (the fastest or
// the biggest). No level may be completed that way.
TEST_P(PedalRuns, NoLevelIsWonByHoldingOnePedal) {
    constexpr int kHoldFrames = 45 * 60;
    constexpr int kFillFrames = 4 * 60;
    const auto [level, vehicle, gear] = GetParam();
    auto e = open(level, vehicle);
    if (!e) return;
    auto* gm = e->scene().findObjectOfType<game::GameManager>();
    ASSERT_TRUE(gm && gm->levelManager.get() && gm->playerCarController.get());
    e->frame();
    if (auto* skip = e->find("HUD/Skip/Button"))
        if (auto* button = skip->getComponent<engine::Button>()) button->press();
    gm->playerCarController->setDirection(gear);
    e->input().setDriveOverride(engine::DriveAxes{1, 0, 0});
    for (int i = 0; i < kHoldFrames && gm->levelManager->levelStatus == Status::Playing; ++i) e->frame();
    e->input().setDriveOverride(engine::DriveAxes{0, 0, 0});
    e->runFrames(kFillFrames);   // a bay that saw the car at the last moment fills up
    EXPECT_NE(gm->levelManager->levelStatus, Status::Complete)
        << "level " << level << " falls to vehicle " << vehicle << " holding the gas " << (gear ? "in reverse" : "forward");
}
INSTANTIATE_TEST_SUITE_P(PlayableLevels, PedalRuns, ::testing::ValuesIn(testing_support::pedalRuns()),
                         [](const auto& info) { return testing_support::runName(info.param, true); });

}  // namespace
