/*
 * Follows the level's cameras through time: the orbit view of the intro, the driving view after 20
 * s or a skip, and the close-up of a hazard for the 7 s until the level fails. The tests open a
 * level, let scaled time pass and look at which objects are active. Waits stop just before and
 * just after a timed call, so both its moment and its effect are checked. A call already pending
 * is not cancelled by a skip or a hit, and several tests depend on that.
 */
#include "engine/ui/button.h"
#include "engine/vehicle/car_camera.h"
#include "engine/vehicle/car_controller.h"
#include "engine/vehicle/orbit_camera.h"
#include "level_scene.h"

namespace play_test {
namespace {

using Status = game::LevelManager::LevelStatus;

class CameraHandlerTest : public LevelScene {
protected:
    engine::OrbitCamera& orbit() { return *object("Cameras/Orbit Camera").getComponent<engine::OrbitCamera>(); }
    engine::CarCamera& carCam() { return *object("Cameras/Car Camera").getComponent<engine::CarCamera>(); }
    engine::Button& skip() { return *object("HUD/Skip/Panel/Skip Button").getComponent<engine::Button>(); }
    // Both cameras are checked, since an orbit camera switched on beside the car camera would not
    // be a clean change of view.
    bool orbitShown() { return active("Cameras/Orbit Camera") && !active("Cameras/Car Camera"); }
    void expectDriving(const char* when) {
        EXPECT_TRUE(active("Cameras/Car Camera")) << when;
        EXPECT_FALSE(active("Cameras/Orbit Camera")) << when;
        EXPECT_TRUE(active("HUD/Camera Drag")) << when;
        EXPECT_FALSE(active("HUD/Skip/Panel")) << when;
        // The skip listener must be gone as well as the panel, whichever way the intro ended.
        EXPECT_EQ(skip().onClick.listenerCount(), 0u) << when;
        EXPECT_EQ(carCam().target.get(), gm().playerCarController.get()) << when;
    }
};

TEST_F(CameraHandlerTest, IntroCirclesTheLevelTargetForTwentySeconds) {
    open();
    frames(1);
    EXPECT_TRUE(orbitShown());
    EXPECT_EQ(orbit().target.get(), &object("Levels/Level 1/View"));
    EXPECT_FALSE(active("HUD/Camera Drag"));
    EXPECT_TRUE(active("HUD/Skip/Panel"));
    EXPECT_EQ(skip().onClick.listenerCount(), 1u);
    EXPECT_EQ(carCam().target.get(), gm().playerCarController.get());
    EXPECT_LT(gm().time, 125.9f) << "the countdown runs during the intro";
    // With the one frame before it this makes about 19.92 s, just short of the switch at 20 s; the
    // next 0.2 s goes past it.
    seconds(19.9f);
    EXPECT_TRUE(orbitShown());
    seconds(0.2f);
    expectDriving("after 20 s");
}

TEST_F(CameraHandlerTest, SkipShowsTheDrivingViewAtOnceAndThePendingCallChangesNothing) {
    open();
    seconds(5);
    ASSERT_TRUE(skip().press());
    expectDriving("after the skip");
    // 5 + 16 is 21 s, so the switch planned for 20 s has come due in the meantime.
    seconds(16);
    expectDriving("after the pending call");
}

TEST_F(CameraHandlerTest, HazardCloseUpOrbitsTheHazardUntilTheLevelFails) {
    open();
    // Past the 20 s switch, so no pending call can take the view away from the hazard.
    seconds(21);
    engine::Object& cone = object("Levels/Level 1/Cone");
    gm().hitDamage(1, &cone);
    EXPECT_TRUE(orbitShown());
    EXPECT_EQ(orbit().target.get(), &cone);
    EXPECT_FLOAT_EQ(orbit().distance, 5);
    EXPECT_FALSE(active("HUD/Camera Drag"));
    // 6.9 s after the hit the level is still being played; 0.2 s more passes the 7 s mark.
    seconds(6.9f);
    EXPECT_TRUE(orbitShown());
    EXPECT_EQ(status(), Status::Playing);
    seconds(0.2f);
    EXPECT_EQ(status(), Status::Fail);
    EXPECT_TRUE(orbitShown()) << "the car camera stays off";
}

TEST_F(CameraHandlerTest, HazardDuringTheIntroGivesWayToThePendingDrivingView) {
    open();
    seconds(15);
    gm().hitDamage(1, &object("Levels/Level 1/Cone"));
    // 15 + 4.9 is 19.9 s, the last moment of the close-up before the intro's own call at 20 s.
    seconds(4.9f);
    EXPECT_EQ(orbit().target.get(), &object("Levels/Level 1/Cone"));
    seconds(0.2f);
    expectDriving("the intro's pending call at 20 s");
    // Now 21.9 s into the level and 6.9 s after the hit. The change of view has not moved the
    // failure, which comes by 22.1 s.
    seconds(1.8f);
    EXPECT_EQ(status(), Status::Playing);
    seconds(0.2f);
    EXPECT_EQ(status(), Status::Fail) << "still 7 s after the hit";
}

TEST_F(CameraHandlerTest, TimedCallsWaitWhilePaused) {
    open();
    seconds(10);
    gm().Pause();
    // Unpaused, this would pass the 20 s mark. Only the 10 s before and the 10.1 s after the pause
    // count.
    seconds(30);
    EXPECT_TRUE(orbitShown());
    gm().Resume();
    seconds(10.1f);
    expectDriving("20 scaled seconds in");
}

TEST_F(CameraHandlerTest, UnsetCamerasAreLoggedOnceAndSkipped) {
    // The scene's JSON is edited before loading, so the component starts with both references
    // empty.
    open({}, [](engine::Json& doc) {
        auto& c = componentJson(doc, "Cameras", "CameraHandler");
        c["carCam"] = nullptr;
        c["orbitCam"] = nullptr;
    });
    seconds(21);
    // The intro and its timed call have run by now and the hit needs the cameras again, yet each
    // missing one is logged a single time. The level must still fail on time without them.
    gm().hitDamage(1, &object("Levels/Level 1/Cone"));
    seconds(8);
    EXPECT_EQ(status(), Status::Fail);
    EXPECT_EQ(engine->log().count("CameraHandler.carCam is not set on 'Cameras'"), 1u);
    EXPECT_EQ(engine->log().count("CameraHandler.orbitCam is not set on 'Cameras'"), 1u);
}

}  // namespace
}  // namespace play_test
