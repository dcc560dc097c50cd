// bench_ui: one UI layout and pointer-routing pass over a HUD of 500 elements: 50 panels
// of 9 buttons (an image each, under a panel image), rotated and scaled here and there, a
// tap landing on the middle button of the last panel drawn (found first) or of the first
// one (found after testing every element above it). Then the on-screen wheel's frame step,
// held under a moving finger or springing back, and the level's switch between the three
// control sets (each a few pedals and buttons with their pictures and captions).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/text.h"
#include "engine/vehicle/mobile_inputs.h"
#include "game/controls/set_controls.h"
#include "game/controls/steering.h"

namespace {
using namespace engine;

constexpr int kPanels = 50;
constexpr int kButtonsPerPanel = 9;

Object& element(Object& parent, glm::vec2 at, glm::vec2 size) {
    Object& o = parent.addChild("E");
    auto& rect = o.addComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = glm::vec2(0);
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    o.addComponent<Image>();
    return o;
}

// Builds the HUD; returns the number of elements including the canvas.
int buildHud(Engine& engine, int& clicks) {
    Object& canvas = engine.scene().createObject("Canvas");
    canvas.addComponent<Canvas>();
    int count = 1;
    for (int p = 0; p < kPanels; ++p) {
        Object& panel = element(canvas, {100.0f + (p % 10) * 110, 100.0f + (p / 10) * 110}, {100, 100});
        if (p % 7 == 0) panel.transform().setLocalEulerAngles({0, 0, 15});
        ++count;
        for (int b = 0; b < kButtonsPerPanel; ++b) {
            Object& button = element(panel, {15.0f + (b % 3) * 35, 15.0f + (b / 3) * 35}, {30, 30});
            if (b == 4) button.transform().setLocalScale({1.2f, 1.2f, 1});
            button.addComponent<Button>().onClick.addListener([&clicks] { ++clicks; });
            ++count;
        }
    }
    return count;
}

void LayoutAndRoutePass(benchmark::State& state) {
    Engine engine;
    UiSystem ui;
    int clicks = 0;
    int elements = buildHud(engine, clicks);
    int panel = state.range(0) ? kPanels - 1 : 0;
    glm::vec2 tap(100.0f + (panel % 10) * 110, 100.0f + (panel / 10) * 110);   // its middle button
    engine.frame();
    for (auto _ : state) {
        engine.input().queuePointer({0, PointerEvent::Phase::Down, tap});
        engine.input().queuePointer({0, PointerEvent::Phase::Up, tap});
        engine.input().beginFrame();
        ui.input(engine);
    }
    if (clicks != static_cast<int>(state.iterations())) state.SkipWithError("the tap missed its button");
    state.counters["elements"] = elements;
}
BENCHMARK(LayoutAndRoutePass)->ArgName("topmost")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The wheel's update with the finger circling the rim (held) or let go at the stop.
void WheelFrame(benchmark::State& state) {
    Engine engine;
    Object& canvas = engine.scene().createObject("Canvas");
    canvas.addComponent<Canvas>();
    Object& wheelObject = element(canvas, {640, 360}, {240, 240});
    auto& trigger = wheelObject.addComponent<EventTrigger>();
    auto& wheel = wheelObject.addComponent<game::Steering>();
    engine.frame();
    bool held = state.range(0) != 0;
    PointerData finger;
    finger.position = {640, 460};
    if (held) trigger.pointerDown(finger);
    float clock = 0;
    for (auto _ : state) {
        if (held) {
            clock += 0.05f;
            finger.position = glm::vec2(640, 360) + 100.0f * glm::vec2(std::sin(clock), std::cos(clock));
            trigger.drag(finger);
        } else if (wheel.steeringWheelAngle == 0) {
            wheel.steeringWheelAngle = 270;
        }
        wheel.update();
        benchmark::DoNotOptimize(wheel.input);
    }
}
BENCHMARK(WheelFrame)->ArgName("held")->Arg(1)->Arg(0)->Unit(benchmark::kNanosecond);

InputControl& pedal(Object& set, glm::vec2 at) {
    Object& o = element(set, at, {120, 150});
    o.addChild("Label").addComponent<Text>().text = "GAS";
    o.addComponent<EventTrigger>();
    return o.addComponent<InputControl>();
}

// One switch: the scheme stored, then applied as at a level's start.
void ControlSetSwitch(benchmark::State& state) {
    Engine engine;
    Object& hud = engine.scene().createObject("HUD");
    hud.addComponent<Canvas>();
    auto& controls = hud.addComponent<game::SetControls>();
    controls.mobileButton = &hud.addComponent<MobileInputs>();
    auto set = [&](ObjectRef& field) -> Object& {
        Object& o = element(hud, {640, 360}, {1280, 720});
        field = &o;
        return o;
    };
    Object& steering = set(controls.SteeringControls);
    controls.SteeringRace = &pedal(steering, {1190, 110});
    controls.SteeringBreak = &pedal(steering, {1050, 90});
    controls.SteeringWheel = &element(steering, {170, 160}, {0, 0}).addComponent<SteeringWheelControl>();
    Object& tilt = set(controls.TiltControls);
    controls.TiltRace = &pedal(tilt, {1190, 110});
    controls.TiltBreak = &pedal(tilt, {1050, 90});
    Object& buttons = set(controls.ButtonControls);
    controls.ButtonRace = &pedal(buttons, {1190, 110});
    controls.ButtonBreak = &pedal(buttons, {1050, 90});
    controls.ButtonTurnLeft = &pedal(buttons, {90, 100});
    controls.ButtonTurnRight = &pedal(buttons, {240, 100});
    engine.frame();
    const char* schemes[] = {"Steering", "Tilt", "Buttons"};
    std::size_t next = 0;
    for (auto _ : state) {
        engine.prefs().setString("Controls", schemes[next]);
        next = (next + 1) % 3;
        controls.start();
    }
    if (!buttons.activeSelf() && !tilt.activeSelf() && !steering.activeSelf()) state.SkipWithError("no set shown");
}
BENCHMARK(ControlSetSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
