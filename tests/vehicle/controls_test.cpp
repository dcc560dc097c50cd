/*
 * Tests the path from player input to the car: on-screen controls, tilt, keys and a game
 * controller feed the car's steering, gas, brake and gear. A test sets values on the controls or
 * queues input, runs frames so that the inputs are read, and then looks at the car or at the
 * control itself. The gear selector and the per-engine settings that choose the steering scheme
 * are covered too.
 */
#include "car_fixture.h"
#include "engine/vehicle/gear_selector.h"
#include "engine/vehicle/mobile_inputs.h"
#include "engine/vehicle/vehicle_settings.h"

namespace vehicle_test {
namespace {

// The on-screen controls of the three schemes, in their own objects.
class ControlsTest : public CarTest {
protected:
    ControlsTest() {
        Object& hud = engine.scene().createObject("HUD");
        // Each control sits on its own child object, so hiding one pedal leaves the others active.
        auto control = [&](const char* name) -> InputControl& { return hud.addChild(name).addComponent<InputControl>(); };
        gas = &control("Gas");
        brake = &control("Brake");
        left = &control("Left");
        right = &control("Right");
        wheel = &hud.addChild("Wheel").addComponent<SteeringWheelControl>();
        // Drag positions are turned into angles around this point, so the wheel test's coordinates
        // are all relative to it.
        wheel->center = {200, 200};
        auto& inputs = hud.addComponent<MobileInputs>();
        inputs.gas = gas;
        inputs.brake = brake;
        inputs.left = left;
        inputs.right = right;
        inputs.steeringWheel = wheel;
    }
    InputControl *gas, *brake, *left, *right;
    SteeringWheelControl* wheel;
};

TEST_F(ControlsTest, APedalRisesWhileHeldAndFallsWhenReleased) {
    gas->pointerDown();
    engine.frame();
    EXPECT_GT(gas->value, 0);
    // One frame must not reach the end of the ramp, yet half a second must, so the rise has to
    // take between 1 and 30 frames.
    EXPECT_LT(gas->value, 1) << "a tap gives a little";
    seconds(0.5f);
    EXPECT_EQ(gas->value, 1);
    gas->pointerUp();
    seconds(0.5f);
    EXPECT_EQ(gas->value, 0);
    gas->setValue(0.4f);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(gas->value, 0.4f) << "an analogue value holds";
    // Values beyond the range are clamped to 1.
    gas->setValue(7);
    EXPECT_EQ(gas->value, 1);
    gas->object().setActive(false);
    // No frame runs in between, so the reset has to happen on deactivation itself.
    EXPECT_EQ(gas->value, 0) << "a hidden pedal lets go";
}

TEST_F(ControlsTest, EachModeSteersFromItsOwnControls) {
    // All three sources are set at once to different values, so a mode that read a wrong one would
    // show it. A tilt of 0.25 counts as 0.5.
    right->setValue(1);
    wheel->setValue(-0.5f);
    engine.input().setAcceleration({0.25f, -1, 0});
    struct Case {
        int mode;
        float steer;
    };
    for (auto [mode, steer] : {Case{VehicleSettings::kTouchScreen, 1}, Case{VehicleSettings::kGyro, 0.5f},
                               Case{VehicleSettings::kSteeringWheel, -0.5f}}) {
        VehicleSettings::of(engine).mobileControllerMode = mode;
        engine.frame(0.02f);
        EXPECT_FLOAT_EQ(car->steerInput, steer) << "mode " << mode;
    }
}

// The keyboard and a game controller add to whichever scheme is on; tilt gives way to a
// controller, which a player holds instead of tilting the device.
TEST_F(ControlsTest, KeysAndAControllerSteerInEveryModeAndTiltYieldsToAController) {
    right->setValue(0.5f);
    wheel->setValue(0.5f);
    engine.input().setAcceleration({0.25f, -1, 0});   // tilted right: half a lock
    struct Case {
        int mode;
        bool controller;   // else the "a" key held
        float steer;
    };
    // The key counts as -1 and the controller as -0.6, added to the scheme's own 0.5: 0.5 - 1 =
    // -0.5 and 0.5 - 0.6 = -0.1. With tilt and a controller the 0.5 is dropped, which leaves -0.6.
    const Case cases[] = {{VehicleSettings::kTouchScreen, false, -0.5f},   {VehicleSettings::kTouchScreen, true, -0.1f},
                          {VehicleSettings::kGyro, false, -0.5f},          {VehicleSettings::kGyro, true, -0.6f},
                          {VehicleSettings::kSteeringWheel, false, -0.5f}, {VehicleSettings::kSteeringWheel, true, -0.1f}};
    for (auto [mode, controller, steer] : cases) {
        VehicleSettings::of(engine).mobileControllerMode = mode;
        GamepadState gamepad;
        gamepad.connected = controller;
        // Set even when the controller is not connected, so the key rows also show that its
        // steering is then ignored.
        gamepad.steer = -0.6f;
        engine.input().setGamepad(gamepad);
        // Releases the key again in the controller rows, so that the two never add up.
        engine.input().queueKey("a", !controller);
        engine.frame(0.02f);
        EXPECT_NEAR(car->steerInput, steer, 1e-5f) << "mode " << mode << (controller ? ", a controller" : ", a key");
    }
}

TEST_F(ControlsTest, ThePedalsDriveTheCar) {
    seconds(1);
    gas->pointerDown();
    seconds(3);
    EXPECT_GT(car->forwardSpeed(), 5);
    gas->pointerUp();
    brake->pointerDown();
    seconds(4);
    EXPECT_LT(car->speed, 0.1f);
    // From here the gas is held and the brake released, so only the missing control keeps the car
    // still.
    car->canControl = false;
    gas->pointerDown();
    brake->pointerUp();
    seconds(2);
    EXPECT_LT(car->speed, 0.1f) << "without control the pedals do nothing";
}

TEST_F(ControlsTest, DraggingTheWheelClockwiseSteersRightAndItReturnsOnRelease) {
    wheel->pointerDown(200, 300);    // top of the wheel
    wheel->drag(300, 200);           // a quarter turn clockwise
    EXPECT_NEAR(wheel->angle, 90, 1e-3f);
    // Full lock is at 270 degrees, so a quarter turn gives 90 / 270, a third.
    EXPECT_NEAR(wheel->value, 90.0f / 270, 1e-4f);
    // Clockwise is negative about z, and -90 reads back as 270.
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 270, 1e-2f) << "drawn turned clockwise";
    // Goes on clockwise in steps of 0.5 rad, about 29 degrees, small enough that the direction of
    // each is clear. The seven steps add about 200 to the 90 already turned, which is past 270.
    for (int i = 0; i < 8; ++i) wheel->drag(200 + 100 * std::cos(-0.5f * i), 200 + 100 * std::sin(-0.5f * i));
    EXPECT_EQ(wheel->value, 1) << "stops at full lock";
    wheel->pointerUp();
    seconds(1);
    EXPECT_EQ(wheel->value, 0);
}

// The selector has no access to this local class, so it has to find it through its registered type
// name and the reflected "value" field.
class Scrollbar : public Behaviour {   // stands in for the UI's scrollbar
public:
    static constexpr const char* kTypeName = "Scrollbar";
    float value = 0;
    static void reflect(Reflect<Scrollbar>& r) { r.field("value", &Scrollbar::value); }
};

TEST_F(ControlsTest, GearSelectorShiftsTheControlledCarOnEachChange) {
    registry().add<Scrollbar>();
    Object& gear = engine.scene().createObject("Gear");
    auto& bar = gear.addComponent<Scrollbar>();
    auto& selector = gear.addComponent<GearSelector>();
    std::vector<float> heard;
    selector.onValueChanged.addListener([&](std::span<const Arg> v) { heard.push_back(std::get<float>(v[0])); });
    Object& other = engine.scene().createObject("Other");
    CarController& parked = buildCar(engine, "Car 2", {10, 0.6f, 0});
    parked.canControl = false;
    (void)other;

    selector.setValue(1);
    EXPECT_EQ(car->direction, 1);
    EXPECT_EQ(parked.direction, 0) << "only the car under control";
    selector.setValue(0);
    EXPECT_EQ(car->direction, 0);
    // The gear takes the nearer end, 1, while listeners hear the raw 0.8.
    bar.value = 0.8f;
    engine.frame();
    EXPECT_EQ(car->direction, 1) << "a scrollbar beside it drives it";
    EXPECT_EQ(heard, (std::vector<float>{1, 0, 0.8f}));
    engine.frame();
    EXPECT_EQ(heard.size(), 3u) << "no change, no reaction";
}

TEST_F(ControlsTest, ReverseKeyChangesTheGear) {
    engine.input().queueKey("r", true);
    engine.frame();
    EXPECT_EQ(car->direction, 1);
    // The gear changes on a press, not while the key is held, so the key has to go up before it
    // can count again. A release and a press queued for the same frame are both seen.
    engine.input().queueKey("r", false);
    engine.input().queueKey("r", true);
    engine.frame();
    EXPECT_EQ(car->direction, 0);
}

TEST_F(CarTest, SettingsAreProcessWideAndFreshPerEngine) {
    VehicleSettings::of(engine).mobileControllerMode = VehicleSettings::kSteeringWheel;
    // A second engine starts with the default mode while the first is still alive, and neither
    // changes the other's setting.
    Engine restarted;
    EXPECT_EQ(VehicleSettings::of(restarted).mobileControllerMode, VehicleSettings::kTouchScreen);
    EXPECT_EQ(VehicleSettings::of(engine).mobileControllerMode, VehicleSettings::kSteeringWheel);
}

}  // namespace
}  // namespace vehicle_test
