// A level run records what the player did: every frame's length, the drive input and gear
// of every physics step (rounded as the car then drives on it), and the level's buttons by
// the frame they act in; the viewer's own buttons and runs left unfinished are not kept.
#include <gtest/gtest.h>

#include "engine/physics/physics_system.h"
#include "engine/ui/button.h"
#include "engine/vehicle/car_controller.h"
#include "game/replay/replay_store.h"
#include "tests/play/level_scene.h"

namespace {

using game::Replay;
using game::TapePress;

void addRecorder(engine::Json& doc) {
    engine::Json recorder = {{"name", "Replay"},
                             {"components",
                              {{{"type", "RunRecorder"},
                                {"gameManager", "@GameManager#GameManager"},
                                {"viewerButtons", {"@HUD/Skip", "@Result"}}}}}};
    doc["objects"].insert(doc["objects"].begin() + 1, recorder);
}

class RecordingTest : public play_test::LevelScene {
protected:
    void openLevel() { open({{"Level", 1}, {"Vehicle", 1}}, addRecorder); }
    bool press(const std::string& path) { return object(path).getComponent<engine::Button>()->press(); }
    engine::CarController& car() { return *object("Car 1").getComponent<engine::CarController>(); }
    std::uint64_t physicsSteps() { return engine->system<engine::PhysicsSystem>()->steps(); }
    std::filesystem::path lastRun() const { return game::ReplayStore(saveDir).file(game::ReplayStore::kLastRun); }
    Replay load() {
        Replay replay;
        std::string problem;
        EXPECT_TRUE(game::ReplayStore::load(lastRun(), replay, problem)) << problem;
        return replay;
    }
};

TEST_F(RecordingTest, AFinishedRunKeepsItsFramesStepsAndLevelButtons) {
    openLevel();
    engine->input().setDriveOverride(engine::DriveAxes{0.5f, 0, -0.333f});
    frames(30);
    ASSERT_TRUE(press("HUD/Pause"));   // between frames: it acts in frame 30, counted from 0
    frames(10);
    ASSERT_TRUE(press("HUD/Pause Panel/Resume"));
    ASSERT_TRUE(press("HUD/Skip/Panel/Skip Button"));   // the viewer's: not kept
    car().setDirection(1);
    frames(5);
    EXPECT_EQ(car().steerInput, -0.33f);   // what the tape keeps is what the car used
    gm().levelComplete = true;
    frames(1);

    Replay replay = load();
    EXPECT_EQ(replay.outcome, game::LevelManager::LevelStatus::Complete);
    EXPECT_EQ(replay.seconds, level().levelTotalTime - gm().time);
    EXPECT_EQ(replay.level, 1);
    EXPECT_EQ(replay.vehicle, 1);
    EXPECT_EQ(replay.tape.frameCount(), 46u);
    EXPECT_EQ(replay.tape.stepCount(), physicsSteps());
    ASSERT_FALSE(replay.tape.steps().empty());
    EXPECT_EQ(replay.tape.steps().front().value, (game::TapeStep{50, 0, -33, 0}));
    EXPECT_EQ(replay.tape.steps().back().value, (game::TapeStep{50, 0, -33, 1}));
    EXPECT_EQ(replay.tape.buttons(), (std::vector<std::string>{"HUD/Pause", "HUD/Pause Panel/Resume"}));
    EXPECT_EQ(replay.tape.presses(), (std::vector<TapePress>{{30, 0}, {40, 1}}));
}

TEST_F(RecordingTest, ARunLeftBeforeItsOutcomeKeepsNothingAndTheNextCountsAfresh) {
    openLevel();
    frames(20);
    gm().Restart();
    frames(1);   // the reload at the end of this frame
    EXPECT_FALSE(std::filesystem::exists(lastRun()));
    std::uint64_t before = physicsSteps();
    frames(12);
    gm().levelComplete = true;
    frames(1);
    Replay replay = load();
    EXPECT_EQ(replay.tape.frameCount(), 13u);
    EXPECT_EQ(replay.tape.stepCount(), physicsSteps() - before);
}

}  // namespace
