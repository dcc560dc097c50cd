// The stored scheme applied at the level's start: which control set shows, what the input
// collector holds and the vehicle package's mode.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/vehicle/mobile_inputs.h"
#include "engine/vehicle/vehicle_settings.h"
#include "game/controls/set_controls.h"

namespace {
using namespace engine;
using game::SetControls;

// Builds a HUD with three control sets, stores a scheme name, runs a frame and checks which set is
// active, which controls the collector points at and which mode the vehicle settings hold.
// Starting values are planted in advance, this mode among them, so that something left alone can
// be told from something written. The scheme has to be stored before the first frame, since later
// changes are not picked up. Controls are compared by their path in the scene, which tells a set's
// own control from the one the collector began with.
constexpr int kModeUntouched = 7;

// Three control sets under one HUD; the collector starts with controls of its own, as a
// scene would give it, so a slot that is not assigned can be told apart.
struct Hud {
    Hud() {
        engine.log().setEcho(false);
        Object& hud = engine.scene().createObject("HUD");
        inputs = &hud.addComponent<MobileInputs>();
        controls = &hud.addComponent<SetControls>();
        controls->mobileButton = inputs;
        // The collector's first controls sit directly under the HUD with names of their own, so
        // "HUD/Scene Left" cannot be mistaken for "HUD/Buttons/Left" when paths are compared.
        inputs->gas = &control(hud, "Scene Gas");
        inputs->brake = &control(hud, "Scene Brake");
        inputs->left = &control(hud, "Scene Left");
        inputs->right = &control(hud, "Scene Right");
        inputs->steeringWheel = &hud.addChild("Scene Wheel").addComponent<SteeringWheelControl>();

        // set() also fills the reference passed to it, so the component knows the set as soon as
        // the object exists.
        Object& steering = set(hud, "Steering", controls->SteeringControls);
        controls->SteeringRace = &control(steering, "Gas");
        controls->SteeringBreak = &control(steering, "Brake");
        controls->SteeringWheel = &steering.addChild("Wheel").addComponent<SteeringWheelControl>();
        Object& tilt = set(hud, "Tilt", controls->TiltControls);
        controls->TiltRace = &control(tilt, "Gas");
        controls->TiltBreak = &control(tilt, "Brake");
        Object& buttons = set(hud, "Buttons", controls->ButtonControls);
        controls->ButtonRace = &control(buttons, "Gas");
        controls->ButtonBreak = &control(buttons, "Brake");
        controls->ButtonTurnLeft = &control(buttons, "Left");
        controls->ButtonTurnRight = &control(buttons, "Right");
        VehicleSettings::of(engine).mobileControllerMode = kModeUntouched;
    }
    InputControl& control(Object& parent, const std::string& name) {
        return parent.addChild(name).addComponent<InputControl>();
    }
    Object& set(Object& hud, const std::string& name, ObjectRef& field) {
        Object& o = hud.addChild(name);
        // One set starts active and two inactive, so a scheme that matches nothing leaves "Tilt"
        // showing, and choosing another scheme has to switch one off as well as one on.
        o.setActive(name == "Tilt");   // as the scene data left them
        field = &o;
        return o;
    }
    // Joins the active sets with a plus sign in a fixed order, so two sets left on together read
    // "Steering+Tilt" and nothing active reads as an empty string.
    std::string shown() {
        std::string on;
        for (const char* name : {"Steering", "Tilt", "Buttons"})
            if (engine.find(std::string("HUD/") + name)->activeSelf()) on += (on.empty() ? "" : "+") + std::string(name);
        return on;
    }
    // An empty slot becomes "none", so a lost control shows up as a readable mismatch and not as a
    // null access.
    static std::string path(const Component* c) { return c ? c->object().path() : "none"; }

    Engine engine;
    MobileInputs* inputs = nullptr;
    SetControls* controls = nullptr;
};

// Inheriting from Hud lets a test body use the engine and controls directly; gtest builds a new
// fixture, and so a new HUD, for each test.
class SetControlsTest : public ::testing::Test, protected Hud {};

TEST(SetControls, AppliesTheStoredSchemeToSetsSlotsAndMode) {
    struct Case {
        const char* stored;
        const char* shown;
        int mode;
        const char *gas, *brake, *left, *right, *wheel;
    };
    // A scheme replaces only the slots it has controls for: Steering leaves left and right alone,
    // Tilt also leaves the wheel, and Buttons leaves just the wheel. "Arrow" gives the same result
    // as "Buttons". An empty name or the lower-case "steering" matches no scheme, so sets, slots
    // and mode stay as planted.
    const Case cases[] = {
        {"Steering", "Steering", VehicleSettings::kSteeringWheel, "HUD/Steering/Gas", "HUD/Steering/Brake",
         "HUD/Scene Left", "HUD/Scene Right", "HUD/Steering/Wheel"},
        {"Tilt", "Tilt", VehicleSettings::kGyro, "HUD/Tilt/Gas", "HUD/Tilt/Brake", "HUD/Scene Left",
         "HUD/Scene Right", "HUD/Scene Wheel"},
        {"Buttons", "Buttons", VehicleSettings::kTouchScreen, "HUD/Buttons/Gas", "HUD/Buttons/Brake",
         "HUD/Buttons/Left", "HUD/Buttons/Right", "HUD/Scene Wheel"},
        {"Arrow", "Buttons", VehicleSettings::kTouchScreen, "HUD/Buttons/Gas", "HUD/Buttons/Brake",
         "HUD/Buttons/Left", "HUD/Buttons/Right", "HUD/Scene Wheel"},
        {"", "Tilt", kModeUntouched, "HUD/Scene Gas", "HUD/Scene Brake", "HUD/Scene Left", "HUD/Scene Right",
         "HUD/Scene Wheel"},
        {"steering", "Tilt", kModeUntouched, "HUD/Scene Gas", "HUD/Scene Brake", "HUD/Scene Left",
         "HUD/Scene Right", "HUD/Scene Wheel"},
    };
    for (const Case& c : cases) {
        // A new HUD for each row keeps the slots and sets switched by one scheme from leaking into
        // the next.
        Hud fresh;
        fresh.engine.prefs().setString("Controls", c.stored);
        fresh.engine.frame();
        EXPECT_EQ(fresh.shown(), c.shown) << c.stored;
        EXPECT_EQ(VehicleSettings::of(fresh.engine).mobileControllerMode, c.mode) << c.stored;
        EXPECT_EQ(Hud::path(fresh.inputs->gas.get()), c.gas) << c.stored;
        EXPECT_EQ(Hud::path(fresh.inputs->brake.get()), c.brake) << c.stored;
        EXPECT_EQ(Hud::path(fresh.inputs->left.get()), c.left) << c.stored;
        EXPECT_EQ(Hud::path(fresh.inputs->right.get()), c.right) << c.stored;
        EXPECT_EQ(Hud::path(fresh.inputs->steeringWheel.get()), c.wheel) << c.stored;
    }
}

TEST_F(SetControlsTest, ReadsTheSchemeOnlyBeforeTheFirstFrame) {
    engine.prefs().setString("Controls", "Steering");
    engine.frame();
    engine.prefs().setString("Controls", "Buttons");
    // Three more frames give a late reading of the changed setting the chance to show.
    engine.runFrames(3);
    EXPECT_EQ(shown(), "Steering");
}

TEST_F(SetControlsTest, AMissingSetIsReportedAndTheOthersStillSwitch) {
    controls->TiltControls = nullptr;
    // With the collector missing as well, the mode must still be set, so neither gap may end the
    // work early.
    controls->mobileButton = nullptr;
    engine.prefs().setString("Controls", "Steering");
    engine.frame();
    EXPECT_EQ(shown(), "Steering+Tilt") << "the tilt set, not known to it, stays as it was";
    EXPECT_EQ(engine.log().count("SetControls.TiltControls is not set on 'HUD'"), 1);
    EXPECT_EQ(engine.log().count("SetControls.mobileButton is not set on 'HUD'"), 1);
    EXPECT_EQ(VehicleSettings::of(engine).mobileControllerMode, VehicleSettings::kSteeringWheel);
}

}  // namespace
