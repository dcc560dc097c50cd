// The result panel's Replay button plays the run just finished, in the same game: the same
// outcome at the same time, with the cameras still the viewer's, and nothing paid, unlocked
// or kept as a best a second time.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/autopilot_run.h"
#include "app/bootstrap.h"
#include "engine/ui/button.h"
#include "game/play/game_manager.h"
#include "game/replay/replay_system.h"

namespace {

using Status = game::LevelManager::LevelStatus;

class ReplayButton : public ::testing::Test {
protected:
    void SetUp() override {
        launch.dataDir = std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets";
        launch.saveDir = std::filesystem::temp_directory_path() / ("curbside-replay-button-" + std::to_string(::getpid()));
        std::filesystem::remove_all(launch.saveDir);
        launch.scene = "Game Play";
        launch.echoLog = false;
    }
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(launch.saveDir);
    }
    game::LevelManager& level() { return *curbside::gameManagerOf(*engine)->levelManager; }
    float seconds() { return level().levelTotalTime - curbside::gameManagerOf(*engine)->time; }
    void runToOutcome() {
        for (int i = 0; i < 60 * 200 && level().levelStatus == Status::Playing; ++i) engine->frame();
    }
    bool press(const std::string& path) {
        engine::Object* o = engine->find(path);
        auto* button = o ? o->getComponent<engine::Button>() : nullptr;
        return button && button->press();
    }

    engine::Launch launch;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(ReplayButton, TheRunJustFinishedPlaysAgainToTheSameEndAndPaysNothing) {
    std::string error;
    engine = curbside::launchEngine(launch, error, [](engine::Engine& e) {
        e.prefs().setInt("Level", 14);   // a level whose run presses a lift button
        e.prefs().setInt("Vehicle", 1);
    });
    ASSERT_TRUE(engine) << error;
    curbside::attachAutopilot(*engine);
    runToOutcome();
    ASSERT_EQ(level().levelStatus, Status::Complete);
    float recorded = seconds();
    int cash = engine->prefs().getInt("Cash", 0);
    int best = engine->prefs().getInt("BestTime14", 0);
    engine->frame();

    ASSERT_TRUE(press("UI/Result/Dialogue/Panel/Replay"));
    engine->frame();   // the level reloads at the end of this frame
    ASSERT_TRUE(engine->system<game::ReplaySystem>()->playing());
    engine->frame();
    EXPECT_FALSE(press("HUD/Pause")) << "the level's buttons are the replay's";
    EXPECT_TRUE(press("HUD/Camera")) << "the cameras stay the viewer's";
    runToOutcome();
    EXPECT_EQ(level().levelStatus, Status::Complete);
    EXPECT_EQ(seconds(), recorded);
    EXPECT_TRUE(engine->system<game::ReplaySystem>()->played()->asRecorded);
    EXPECT_EQ(engine->prefs().getInt("Cash", 0), cash);
    EXPECT_EQ(engine->prefs().getInt("BestTime14", 0), best);
    EXPECT_FALSE(engine->find("UI/Result/Dialogue/Panel/New Best")->activeSelf());
}

}  // namespace
