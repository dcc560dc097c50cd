/*
 * Checks the UI manager's switching of a parking progress bar and a rear view on a bare engine,
 * with no game scene loaded. The fixture builds the manager with either, both or neither of its
 * objects, and the tests step frames by hand to reach the moments they check.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/play/ui_manager.h"

namespace {

class UIManagerTest : public ::testing::Test {
protected:
    game::UIManager& manager(bool withBar, bool withRearView) {
        engine::Object& o = engine.scene().createObject("UIManager");
        auto& ui = o.addComponent<game::UIManager>();
        if (withBar) ui.parkingProgessBar = &engine.scene().createObject("Parking Progress");
        if (withRearView) ui.rearView = &engine.scene().createObject("Rear View");
        return ui;
    }
    engine::Engine engine;
};

TEST_F(UIManagerTest, HidesTheBarBeforeTheFirstFrameAndTheRearViewAfterThreeSeconds) {
    auto& ui = manager(true, true);
    engine.frame();
    EXPECT_FALSE(ui.parkingProgessBar->activeSelf());
    // With the frame above this makes 179, just short of three seconds at 60 frames a second; two
    // more pass it at 181.
    engine.runFrames(178);
    EXPECT_TRUE(ui.rearView->activeSelf());
    engine.runFrames(2);
    EXPECT_FALSE(ui.rearView->activeSelf());
}

TEST_F(UIManagerTest, PausingPostponesTheRearViewHiding) {
    auto& ui = manager(false, true);
    engine.runFrames(60);
    engine.time().setTimeScale(0);
    // Paused frames must not count: only 60 + 125 = 185 of these 785 run the clock.
    engine.runFrames(600);
    EXPECT_TRUE(ui.rearView->activeSelf());
    engine.time().setTimeScale(1);
    engine.runFrames(125);
    EXPECT_FALSE(ui.rearView->activeSelf());
}

TEST_F(UIManagerTest, SwitchesDoNothingWithoutTheirObjects) {
    auto& ui = manager(false, false);
    engine.runFrames(200);
    ui.ShowParkingProgress();
    ui.ShowRearView();
    ui.HideRearView();
    SUCCEED();
}

TEST_F(UIManagerTest, InstanceFindsTheSceneOneAndIsEmptyWithout) {
    EXPECT_EQ(game::UIManager::Instance(engine), nullptr);
    auto& ui = manager(true, false);
    EXPECT_EQ(game::UIManager::Instance(engine), &ui);
    ui.ShowParkingProgress();
    EXPECT_TRUE(ui.parkingProgessBar->activeSelf());
    // The destroyed manager is looked up again after a frame has run.
    ui.object().destroy();
    engine.frame();
    EXPECT_EQ(game::UIManager::Instance(engine), nullptr) << "a destroyed one is not kept";
}

}  // namespace
