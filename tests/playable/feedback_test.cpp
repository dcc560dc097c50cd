// What the player sees and hears while driving the real levels: the failed panel's reason,
// the speed and gear readout, the camera button's views, the engine hum, the bump of a
// collision and the click of a button.
#include <filesystem>
#include <functional>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/vehicle/car_camera.h"
#include "engine/vehicle/car_controller.h"
#include "game/play/engine_sound.h"
#include "game/play/camera_views.h"
#include "game/play/game_manager.h"
#include "game/play/speed_readout.h"

namespace {

using Status = game::LevelManager::LevelStatus;

// Launches the real game and offers helpers to press, collide, drive and read labels by object
// path. Nothing is launched in SetUp: each test calls open with the level and vehicle it needs,
// and may call it again for a fresh game.
class Feedback : public ::testing::Test {
public:   // the case tables below reach the helpers
    static void SetUpTestSuite() { curbside::registerAllTypes(); }

    // Replaces the running engine, so object and component pointers taken before a second call
    // must not be used after it; gm and car are set anew here.
    void open(int level, int vehicle) {
        engine::Launch launch;
        launch.dataDir = std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets";
        launch.scene = "Game Play";
        launch.saveDir = std::filesystem::temp_directory_path() / ("curbside-feedback-" + std::to_string(::getpid()));
        launch.echoLog = false;
        std::filesystem::remove_all(launch.saveDir);
        std::string error;
        e = curbside::launchEngine(launch, error, [&](engine::Engine& en) {
            en.prefs().setInt("Level", level);
            en.prefs().setInt("Vehicle", vehicle);
            en.prefs().setInt("Sound", 1);   // sound is off until the settings turn it on
        });
        ASSERT_TRUE(e) << error;
        gm = e->scene().findObjectOfType<game::GameManager>();
        car = gm->playerCarController.get();
        e->frame();
        press("HUD/Skip/Button");
    }
    void TearDown() override {
        // The engine is null if the launch failed, and then there are no options to read the
        // folder from.
        if (e) std::filesystem::remove_all(e->options().saveDir);
    }
    // A missing path fails the test but still yields a valid reference, to a new empty object.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    engine::Object& find(const std::string& path) {
        engine::Object* o = e->find(path);
        EXPECT_TRUE(o) << path;
        return o ? *o : e->scene().createObject("missing");
    }
    // Calls the button directly, without a pointer event, then runs one frame so that the effects
    // are in place when the caller looks.
    void press(const std::string& path) {
        auto* button = find(path).getComponent<engine::Button>();
        ASSERT_TRUE(button) << path;
        button->press();
        e->frame();
    }
    // A collision begins between the car and `with`, delivered as the physics delivers it.
    void collide(engine::Object& with, float closingSpeed = 5) {
        // Only the other object and the closing velocity are filled in, so a handler under test
        // can rely on no other field here.
        engine::Collision c;
        c.gameObject = &with;
        c.relativeVelocity = {0, 0, closingSpeed};
        for (const auto& comp : car->object().components())
            if (auto* b = dynamic_cast<engine::Behaviour*>(comp.get()); b && b->isActiveAndEnabled())
                b->onCollisionEnter(c);
    }
    // The axes stay set after the return, so later frames keep driving with them until the next
    // call.
    void drive(float gas, float brake, float seconds) {
        e->input().setDriveOverride(engine::DriveAxes{gas, brake, 0});
        e->runFrames(static_cast<int>(seconds * 60));
    }
    std::string text(const std::string& path) { return find(path).getComponent<engine::Text>()->text; }
    Status status() { return gm->levelManager->levelStatus; }

    std::unique_ptr<engine::Engine> e;
    game::GameManager* gm = nullptr;
    engine::CarController* car = nullptr;
};

TEST_F(Feedback, TheFailedPanelSaysWhy) {
    struct Case {
        int level;
        const char* what;
        std::function<void(Feedback&)> fail;
        const char* reason;
    };
    // Three cases deliver a collision, one puts the car down in the pond and one leaves 0.05
    // seconds on the countdown, about three frames.
    const Case cases[] = {
        {2, "a cone", [](Feedback& f) { f.collide(f.find("Level 2/Cone 3")); }, "Hit a cone"},
        {3, "a parked car", [](Feedback& f) { f.collide(f.find("Level 3/Parked Car 2")); }, "Hit a parked car"},
        {7, "a road block", [](Feedback& f) { f.collide(f.find("Level 7/Road Block 1")); }, "Hit a road block"},
        {5, "the pond",
         [](Feedback& f) { f.car->transform().setPosition({0, 0.7f, 26}); }, "Fell in the water"},
        {1, "the clock", [](Feedback& f) { f.gm->time = 0.05f; }, "Out of time"},
    };
    for (const Case& c : cases) {
        open(c.level, 1);
        c.fail(*this);
        // Waits at most nine seconds, 540 frames, and stops as soon as the level is no longer
        // being played.
        for (int i = 0; i < 60 * 9 && status() == Status::Playing; ++i) e->frame();
        EXPECT_NE(status(), Status::Playing) << c.what;
        EXPECT_TRUE(find("UI/Result/Dialogue/Panel/Failed").activeInHierarchy()) << c.what;
        EXPECT_EQ(text("UI/Result/Dialogue/Panel/Failed/Reason"), c.reason) << c.what;
    }
}

TEST(SpeedReadoutFormat, WholeKilometresAnHourEitherWay) {
    struct Case {
        float kmh;
        const char* shown;
    };
    // The sign is dropped and the value rounded, so -12.6 shows as 13; 5000 is capped at 999, and
    // a value that is not a number shows as 0.
    for (auto [kmh, shown] : {Case{0, "0 km/h"}, Case{23.4f, "23 km/h"}, Case{-12.6f, "13 km/h"},
                              Case{5000, "999 km/h"}, Case{std::numeric_limits<float>::quiet_NaN(), "0 km/h"}})
        EXPECT_EQ(game::SpeedReadout::formatSpeed(kmh), shown) << kmh;
}

TEST_F(Feedback, TheReadoutShowsTheSpeedAndTheGearOfTheCarDriven) {
    open(1, 1);
    drive(1, 0, 2);
    EXPECT_EQ(text("HUD/Speed/Value"), game::SpeedReadout::formatSpeed(car->speed));
    // Without this the comparison above would also hold for a car that never moved, with both
    // sides at 0 km/h.
    EXPECT_GT(car->speed, 10);
    EXPECT_EQ(text("HUD/Speed/Gear"), "D");
    // Two seconds of braking bring the car to rest before the gear changes, so the readout can be
    // expected to show 0 in reverse.
    drive(0, 1, 2);
    car->setDirection(1);
    e->frame();
    EXPECT_EQ(text("HUD/Speed/Gear"), "R");
    EXPECT_EQ(text("HUD/Speed/Value"), "0 km/h");
}

TEST_F(Feedback, TheCameraButtonCyclesChaseHighChaseAndTopDownOverTheBay) {
    open(1, 1);
    auto* views = find("Cameras/Car Camera").getComponent<game::CameraViews>();
    auto* chase = find("Cameras/Car Camera").getComponent<engine::CarCamera>();
    engine::Object& top = find("Cameras/Car Camera/Top View");
    // Kept as the baseline: the third press has to bring back exactly this distance.
    float closeBehind = chase->distance;
    press("HUD/Camera");
    EXPECT_EQ(views->view, game::CameraViews::View::HighChase);
    EXPECT_GT(chase->distance, closeBehind);
    EXPECT_FALSE(top.activeSelf());
    press("HUD/Camera");
    EXPECT_EQ(views->view, game::CameraViews::View::TopDown);
    EXPECT_EQ(engine::Camera::active(*e), top.getComponent<engine::Camera>()) << "the top view is what is drawn";
    glm::vec3 bay = find("Level 1/Bay").transform().position();
    EXPECT_NEAR(top.transform().position().x, bay.x, 0.01f);
    EXPECT_NEAR(top.transform().position().z, bay.z, 0.01f);
    EXPECT_GT(top.transform().position().y, bay.y + 10);
    // A forward vector with y below -0.99 is within about 8 degrees of vertical.
    EXPECT_LT(top.transform().forward().y, -0.99f) << "looking straight down";
    press("HUD/Camera");
    EXPECT_EQ(views->view, game::CameraViews::View::Chase);
    EXPECT_FALSE(top.activeSelf());
    EXPECT_EQ(chase->distance, closeBehind);
}

TEST_F(Feedback, TheTopViewGivesWayToTheHazardCloseUp) {
    open(2, 1);
    // Two presses go from the chase through the high chase to the top view.
    press("HUD/Camera");
    press("HUD/Camera");
    collide(find("Level 2/Cone 3"));
    e->frame();
    EXPECT_EQ(engine::Camera::active(*e), find("Cameras/Orbit Camera").getComponent<engine::Camera>());
}

TEST_F(Feedback, TheChaseStandsFurtherBackBehindALongVehicle) {
    open(6, 1);
    // Copied as a number because the next open replaces the engine that holds this camera. Both
    // vehicles are measured in the same level, so only the vehicle differs.
    float hatch = find("Cameras/Car Camera").getComponent<engine::CarCamera>()->distance;
    open(6, 4);
    float truck = find("Cameras/Car Camera").getComponent<engine::CarCamera>()->distance;
    EXPECT_GT(truck, hatch * 1.4f);
}

TEST_F(Feedback, TheBusCyclesItsOwnCameraRigs) {
    open(6, 5);
    press("HUD/Camera");
    // For this vehicle the button switches on a rig of the vehicle itself, while the shared
    // camera's view stays at the chase.
    EXPECT_TRUE(find("Vehicle 5/Camera Rig 1").activeSelf());
    EXPECT_EQ(find("Cameras/Car Camera").getComponent<game::CameraViews>()->view, game::CameraViews::View::Chase);
}

TEST(EngineSoundPitch, RisesFromIdleToTopWithTheSpeed) {
    struct Case {
        float kmh, pitch;
    };
    // The pitch grows in a straight line with the size of the speed: 50 of 100 is halfway, 0.7 +
    // 0.5 * 1.2 = 1.3. Reversing at 50 gives the same, and 250 is held at the top pitch.
    for (auto [kmh, pitch] : {Case{0, 0.7f}, Case{50, 1.3f}, Case{100, 1.9f}, Case{-50, 1.3f}, Case{250, 1.9f}})
        EXPECT_NEAR(game::EngineSound::pitchAt(kmh, 100, 0.7f, 1.9f), pitch, 1e-5f) << kmh;
    // A top speed of 0 leaves no ratio to take, so the idle pitch is expected.
    EXPECT_NEAR(game::EngineSound::pitchAt(30, 0, 0.7f, 1.9f), 0.7f, 1e-5f) << "no top speed";
}

TEST_F(Feedback, TheEngineHumsWhileDrivenAndStopsWithTheOutcome) {
    open(1, 1);
    auto* hum = find("Sounds/Background/Engine").getComponent<engine::AudioSource>();
    drive(1, 0, 0.2f);
    EXPECT_TRUE(hum->isPlaying());
    float slow = hum->pitch;
    drive(1, 0, 2);
    EXPECT_GT(hum->pitch, slow);
    // Sets the outcome directly, without parking the car, and gives the game two frames to react.
    gm->levelComplete = true;
    e->runFrames(2);
    EXPECT_FALSE(hum->isPlaying()) << "silenced once the outcome is decided";
}

TEST_F(Feedback, AfterATakeOverTheHumFollowsTheCarDriven) {
    open(15, 1);
    auto* hum = find("Sounds/Background/Engine").getComponent<engine::AudioSource>();
    car->transform().setPosition({0, 0.7f, 16});
    e->runFrames(3);
    press("HUD/Switch");
    // Read after the switch, so the rise below comes from driving the car taken over. The car
    // pointer still means the player's own car, which should stay near 0.
    float standing = hum->pitch;
    drive(1, 0, 2);
    EXPECT_NEAR(car->speed, 0, 0.5f) << "the player's own car stays where it was left";
    EXPECT_GT(hum->pitch, standing + 0.2f);
    EXPECT_TRUE(hum->isPlaying());
}

TEST_F(Feedback, AHardBumpSoundsAndAGentleTouchDoesNot) {
    open(3, 1);
    auto* bump = find("Sounds/Crash").getComponent<engine::AudioSource>();
    // The gentle touch has to come first: once the hard bump has sounded, the source could still
    // be playing and the silence could not be checked.
    collide(find("Level 3/Wall 1"), 0.3f);
    EXPECT_FALSE(bump->isPlaying());
    collide(find("Level 3/Wall 1"), 6);
    EXPECT_TRUE(bump->isPlaying());
}

TEST_F(Feedback, ButtonsOfTheHudAndTheDialoguesClick) {
    open(1, 1);
    auto* click = find("Sounds/Click").getComponent<engine::AudioSource>();
    for (const char* button : {"HUD/Camera", "HUD/Pause", "UI/Pause Dialogue/Panel/Resume"}) {
        // Silences a click still sounding from an earlier press, which would otherwise pass for
        // this button's own.
        click->stop();
        // Pressed without the press helper, so the click is checked before a frame runs. The frame
        // at the end of the loop lets the pause take hold before Resume is pressed.
        find(button).getComponent<engine::Button>()->press();
        EXPECT_TRUE(click->isPlaying()) << button;
        e->frame();
    }
}

}  // namespace
