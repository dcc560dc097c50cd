// bench_frame: whole frames of the level scene with the autopilot driving the heaviest
// level (the one with the most objects): logic, physics and, in the rendered case, an
// offscreen 1280x720 render. Ten seconds of frames per run; median and 99th percentile,
// and the heap allocations per frame. Also the level at rest (no allocation expected), the
// rendered frame standing with and without the rear view and in each weather, the floor
// under that frame (its triangles in one draw), the level scene's load and a cold start to
// the first rendered frame. The standing frames and the floor also count the fragments and primitives of one
// frame, which repeat exactly where times do not; the standing frames also their UI draws.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/bootstrap.h"
#include "engine/render/offscreen_view.h"
#include "engine/vehicle/car_controller.h"
#include "game/autopilot/autopilot.h"
#include "game/play/game_manager.h"
#include "heap_count.h"
#include "one_draw_floor.h"
#include "pipeline_counts.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 600;   // ten seconds at 60 frames per second
constexpr glm::ivec2 kSize{1280, 720};

engine::Launch benchLaunch() {
    engine::Launch launch;
    launch.dataDir = std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets";
    launch.saveDir = std::filesystem::temp_directory_path() / "curbside-bench-frame";
    launch.scene = "Game Play";
    launch.echoLog = false;
    launch.screen = kSize;
    return launch;
}

// `weather`: as the mode dialog stores it; empty, the game's default.
std::unique_ptr<engine::Engine> launchLevel(int level, const std::string& weather = "") {
    std::string error;
    auto engine = curbside::launchEngine(benchLaunch(), error, [&](engine::Engine& e) {
        if (level > 0) e.prefs().setInt("Level", level);
        if (!weather.empty()) e.prefs().setString("Weather", weather);
    });
    return engine;
}

std::size_t objectCount(const engine::Object& o) {
    std::size_t n = 1;
    for (const auto& child : o.children()) n += objectCount(*child);
    return n;
}

int heaviestLevel() {
    static int heaviest = [] {
        auto engine = launchLevel(0);
        auto* gm = engine ? engine->scene().findObjectOfType<game::GameManager>() : nullptr;
        if (!gm) return 1;
        std::size_t most = 0;
        int level = 1;
        for (std::size_t i = 0; i < gm->Levels.size(); ++i)
            if (auto* root = gm->Levels[i].get(); root && objectCount(*root) > most) {
                most = objectCount(*root);
                level = static_cast<int>(i) + 1;
            }
        return level;
    }();
    return heaviest;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

void report(benchmark::State& state, const std::vector<double>& ms, std::uint64_t allocations) {
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(ms.size());
    state.counters["level"] = heaviestLevel();
}

void runFrames(benchmark::State& state, bool rendered) {
    std::vector<double> ms;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = launchLevel(heaviestLevel());
        if (!engine) {
            state.SkipWithError("the level scene did not load");
            return;
        }
        std::string error;
        auto view = rendered ? engine::OffscreenView::open(*engine, kSize, error) : nullptr;
        if (rendered && !view) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine->scene().createObject("Autopilot").addComponent<game::Autopilot>();
        state.ResumeTiming();
        ms.reserve(ms.size() + kFrames);
        for (int i = 0; i < kFrames; ++i) {
            auto begin = Clock::now();
            std::uint64_t before = bench::heapAllocations();
            engine->frame();
            if (view) {
                view->render(*engine);
                view->finish();
            }
            allocations += bench::heapAllocations() - before;
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        }
    }
    report(state, ms, allocations);
}

void BM_FrameHeadless(benchmark::State& state) { runFrames(state, false); }
void BM_FrameRendered(benchmark::State& state) { runFrames(state, true); }

// The heaviest level after its intro with nobody driving, for ten seconds (before its time
// runs out), headless (argument 0) or rendered (1): a steady frame allocates nothing.
void BM_FrameAtRest(benchmark::State& state) {
    auto engine = launchLevel(heaviestLevel());
    if (!engine) return state.SkipWithError("the level scene did not load");
    std::string error;
    auto view = state.range(0) ? engine::OffscreenView::open(*engine, kSize, error) : nullptr;
    if (state.range(0) && !view) return state.SkipWithError(error.c_str());
    engine->runFrames(25 * 60);
    if (view) view->render(*engine);   // the first frame makes the GPU's copies
    std::uint64_t frames = 0, allocations = 0;
    for (auto _ : state) {
        std::uint64_t before = bench::heapAllocations();
        engine->frame();
        if (view) {
            view->render(*engine);
            view->finish();
        }
        allocations += bench::heapAllocations() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

// The heaviest level after its intro with the car standing, in drive (0) or reverse (1),
// with an offscreen view; no view when the level or the context cannot be had.
struct Standing {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::OffscreenView> view;
};

Standing standAfterIntro(int gear, const std::string& weather = "") {
    Standing s{launchLevel(heaviestLevel(), weather), nullptr};
    std::string error;
    auto* gm = s.engine ? s.engine->scene().findObjectOfType<game::GameManager>() : nullptr;
    if (!gm || !gm->playerCarController.get()) return s;
    s.view = engine::OffscreenView::open(*s.engine, kSize, error);
    if (!s.view) return s;
    s.engine->runFrames(21 * 60);
    gm->playerCarController->setDirection(gear);
    s.engine->runFrames(2);
    return s;
}

// One more frame of `draw`, its fragments and primitives counted (outside the timed frames:
// reading the counts waits for the frame).
template <typename Draw>
void countOneFrame(benchmark::State& state, Draw draw) {
    bench::PipelineCounts counts;
    if (!counts.ready()) return;
    counts.begin();
    draw();
    counts.end();
    state.counters["fragments"] = counts.fragmentsPerFrame();
    state.counters["primitives"] = counts.primitivesPerFrame();
}

// Rendered frames standing in drive or in reverse: the difference is what the rear view's
// picture costs (the panel and its camera come up in reverse).
void standingRendered(benchmark::State& state, int gear, const std::string& weather = "") {
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        Standing s = standAfterIntro(gear, weather);
        if (!s.view) return state.SkipWithError("no level or no offscreen context");
        state.ResumeTiming();
        for (int i = 0; i < kFrames / 2; ++i) {
            auto begin = Clock::now();
            s.engine->frame();
            s.view->render(*s.engine);
            s.view->finish();
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        }
        state.counters["pictures"] = static_cast<double>(s.view->renderer().stats().pictures);
        state.counters["ui_draws"] = static_cast<double>(s.view->renderer().stats().uiDrawCalls);
        countOneFrame(state, [&] { s.view->render(*s.engine); });
    }
    report(state, ms, 0);
}

void BM_FrameRenderedStanding(benchmark::State& state) { standingRendered(state, 0); }
void BM_FrameRenderedStandingRearView(benchmark::State& state) { standingRendered(state, 1); }

// The same frame in the other weathers the player can choose (the game's default, sunny, is
// BM_FrameRenderedStanding itself); the particles and ground covers of rain and snow make
// those the dearest.
const char* const kOtherWeathers[] = {"Night", "Raining", "Snow"};
void BM_FrameRenderedStandingInWeather(benchmark::State& state) {
    const char* weather = kOtherWeathers[state.range(0)];
    standingRendered(state, 0, weather);
    state.SetLabel(weather);
}

// The floor under BM_FrameRenderedStanding: its view's triangles in one draw call.
void BM_OneDrawFloor(benchmark::State& state) {
    Standing s = standAfterIntro(0);
    if (!s.view) return state.SkipWithError("no level or no offscreen context");
    bench::OneDrawFloor floor(*s.engine, kSize);
    if (!floor.ready()) return state.SkipWithError("the floor's shader or framebuffer is not usable");
    std::vector<double> ms;
    for (auto _ : state) {
        auto begin = Clock::now();
        floor.draw();
        s.view->finish();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    }
    report(state, ms, 0);
    state.counters["triangles"] = static_cast<double>(floor.triangles());
    countOneFrame(state, [&] { floor.draw(); });
}

// Opening the level scene (every level and vehicle built, the chosen ones woken).
void BM_LevelSceneLoad(benchmark::State& state) {
    auto engine = launchLevel(heaviestLevel());
    if (!engine) return state.SkipWithError("the level scene did not load");
    for (auto _ : state) benchmark::DoNotOptimize(engine->openScene("Game Play"));
}

// From nothing to the first rendered frame of the level scene, as `curbside` starts.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto engine = launchLevel(1);
        std::string error;
        auto view = engine ? engine::OffscreenView::open(*engine, kSize, error) : nullptr;
        if (!view) return state.SkipWithError("no offscreen context");
        engine->frame();
        view->render(*engine);
        view->finish();
    }
}

}  // namespace

BENCHMARK(BM_FrameHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRendered)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRenderedStanding)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRenderedStandingRearView)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRenderedStandingInWeather)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneDrawFloor)->Iterations(kFrames / 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameAtRest)->Arg(0)->Arg(1)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelSceneLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdStartToFirstFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    curbside::registerAllTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
