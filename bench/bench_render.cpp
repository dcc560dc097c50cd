// bench_render: frame time of a level-sized scene (300 objects) with a full HUD at
// 1280x720, drawn offscreen on whatever GL the machine has (Mesa's software renderer on
// CI), at the engine's own quality level and at the two the settings switch between; and
// how the frame time grows with the number of objects (100, 1,000, 10,000) when a hundred
// of them are in view. Run with SDL_VIDEODRIVER=offscreen; the median of the repetitions
// is the figure.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_module.h"
#include "engine/render/skybox.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"

namespace {
using namespace engine;

constexpr glm::ivec2 kScreen{1280, 720};
constexpr int kObjects = 300;
constexpr const char* kShapes[] = {"box", "cylinder", "cone", "wheel", "sphere"};
constexpr const char* kTextures[] = {"", "asphalt", "lines", "grass"};

void buildLevel(Engine& engine) {
    Object& camera = engine.scene().createObject("Camera");
    camera.transform().setPosition({0, 12, -30});
    camera.transform().lookAt({0, 0, 10});
    camera.addComponent<Camera>();
    Object& sun = engine.scene().createObject("Sun");
    sun.transform().setEulerAngles({50, 30, 0});
    sun.addComponent<Light>();
    auto& sky = engine.scene().createObject("Sky").addComponent<Skybox>();
    sky.fog = true;
    auto& ground = engine.scene().createObject("Ground").addComponent<MeshRenderer>();
    ground.mesh = "plane";
    ground.material.texture = "asphalt";
    ground.object().transform().setLocalScale({8, 1, 8});
    for (int i = 1; i < kObjects; ++i) {
        Object& o = engine.scene().createObject("Prop " + std::to_string(i));
        o.transform().setPosition({static_cast<float>(i % 20) * 3 - 30, 0.5f, static_cast<float>(i / 20) * 4 - 10});
        o.transform().setEulerAngles({0, static_cast<float>(i * 37 % 360), 0});
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = kShapes[i % std::size(kShapes)];
        r.material.texture = kTextures[i % std::size(kTextures)];
        r.material.color = {0.3f + 0.1f * static_cast<float>(i % 7), 0.5f, 0.8f - 0.1f * static_cast<float>(i % 5), 1};
        r.castShadows = i % 25 == 0;
    }
}

// A HUD like the game's: pedals, a steering wheel, buttons, a timer, coins and labels.
void buildHud(Engine& engine) {
    Object& canvas = engine.scene().createObject("HUD");
    canvas.addComponent<Canvas>();
    for (int i = 0; i < 24; ++i) {
        Object& o = canvas.addChild("Icon " + std::to_string(i));
        auto& rect = o.addComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = glm::vec2(static_cast<float>(i % 6) / 5, i < 12 ? 0.1f : 0.9f);
        rect.sizeDelta = {90, 90};
        auto& image = o.addComponent<Image>();
        image.color = {1, 1, 1, 0.8f};
        if (i % 4 == 0) {
            image.fillMethod = FillMethod::Radial360;
            image.fillAmount = 0.6f;
        }
    }
    for (int i = 0; i < 16; ++i) {
        Object& o = canvas.addChild("Label " + std::to_string(i));
        auto& rect = o.addComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = glm::vec2(static_cast<float>(i % 4) / 3, 0.3f + 0.1f * static_cast<float>(i / 4));
        rect.sizeDelta = {300, 60};
        auto& text = o.addComponent<Text>();
        text.text = i % 2 ? "Time 2:05" : "Coins 1250 - Level 12";
        text.fontSize = 20 + 4 * (i % 4);
        text.alignment = TextAnchor::MiddleCenter;
    }
}

// A field of `count` props around the camera at 3 m spacing: the hundred nearest in front
// of it are in view, the rest stand behind it.
void buildField(Engine& engine, int count) {
    Object& camera = engine.scene().createObject("Camera");
    camera.transform().setPosition({0, 8, -2});
    camera.transform().lookAt({0, 0, 20});
    camera.addComponent<Camera>();
    Object& sun = engine.scene().createObject("Sun");
    sun.transform().setEulerAngles({50, 30, 0});
    sun.addComponent<Light>();
    constexpr int kInView = 100, kRow = 10;
    for (int i = 0; i < count; ++i) {
        bool ahead = i < kInView;
        int k = ahead ? i : i - kInView;
        float x = static_cast<float>(k % kRow) * 3 - 13.5f, z = static_cast<float>(k / kRow) * 3;
        Object& o = engine.scene().createObject("Prop " + std::to_string(i));
        o.transform().setPosition({x, 0.5f, ahead ? 8 + z : -6 - z});
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = kShapes[i % std::size(kShapes)];
        r.material.color = {0.3f + 0.1f * static_cast<float>(i % 7), 0.5f, 0.8f - 0.1f * static_cast<float>(i % 5), 1};
    }
}

// An engine with UI and rendering; open() gives it an offscreen view, run() times frames.
struct RenderFixture {
    explicit RenderFixture(benchmark::State& state) : state(state) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        registerUiTypes();
        registerRenderTypes();
        engine.log().setEcho(false);
        installUi(engine);
        installRender(engine);
    }
    // False (the benchmark skipped) when there is no GL context.
    bool open() {
        std::string error;
        view = OffscreenView::open(engine, kScreen, error);
        if (!view) {
            state.SkipWithError(error.c_str());
            return false;
        }
        engine.frame();
        view->render(engine);   // first frame bakes fonts and uploads meshes
        view->finish();
        return true;
    }
    void run() {
        for (auto _ : state) {
            view->render(engine);
            view->finish();
        }
        const RenderStats& stats = view->renderer().stats();
        state.counters["sceneDrawCalls"] = static_cast<double>(stats.sceneDrawCalls);
        state.counters["drawnInstances"] = static_cast<double>(stats.sceneInstances);
        state.counters["uiDrawCalls"] = static_cast<double>(stats.uiDrawCalls);
    }

    benchmark::State& state;
    Engine engine;
    std::unique_ptr<OffscreenView> view;
};

// One rendered frame, at the engine's own quality level or the one given.
void renderLevel(benchmark::State& state, std::optional<int> quality) {
    RenderFixture f(state);
    buildLevel(f.engine);
    buildHud(f.engine);
    if (quality) QualitySettings::of(f.engine).setLevel(*quality);
    if (f.open()) f.run();
}
void BM_RenderLevelWithHud(benchmark::State& state) { renderLevel(state, std::nullopt); }
BENCHMARK(BM_RenderLevelWithHud)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->DisplayAggregatesOnly(true);

// The settings' two levels: 2 (shadows, every particle, 4x multisampling), 3 (no shadows,
// a third of the particles, the 3D view at three quarters of the screen's size).
void BM_RenderLevelAtQuality(benchmark::State& state) { renderLevel(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_RenderLevelAtQuality)->ArgName("level")->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Repetitions(5)->DisplayAggregatesOnly(true);

// The table of frame time against object count: with culling it stays near the cost of
// the hundred in view.
void BM_RenderObjects(benchmark::State& state) {
    RenderFixture f(state);
    buildField(f.engine, static_cast<int>(state.range(0)));
    if (f.open()) f.run();
}
BENCHMARK(BM_RenderObjects)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
