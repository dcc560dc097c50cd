// bench_ui: one UI layout and pointer-routing pass over a HUD of 500 elements: 50 panels
// of 9 buttons (an image each, under a panel image), rotated and scaled here and there, a
// tap landing on the middle button of the last panel drawn (found first) or of the first
// one (found after testing every element above it). Then the on-screen wheel's frame step,
// held under a moving finger or springing back.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/ui_system.h"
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

}  // namespace

BENCHMARK_MAIN();
