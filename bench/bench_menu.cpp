// bench_menu: the shipped front end, headless. From the splash until the menu scene
// "Selection" is open (its background load and the switch), in CPU time; and one frame of
// the menu once every page has been built (each page shown once, then the level pages left
// open, as a player browsing them sees it).
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <unistd.h>

#include "app/bootstrap.h"
#include "engine/core/engine.h"

namespace {

namespace fs = std::filesystem;

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

class FrontEnd {
public:
    FrontEnd() : saveDir_(fs::temp_directory_path() / ("curbside-bench-menu-" + std::to_string(::getpid()))) {
        curbside::registerAllTypes();
        fs::remove_all(saveDir_);
        launch_.saveDir = saveDir_;
        launch_.dataDir = CURBSIDE_SOURCE_DIR "/assets";
        launch_.echoLog = false;
    }
    ~FrontEnd() {
        engine_.reset();
        fs::remove_all(saveDir_);
    }
    engine::Engine& start() {
        std::string error;
        engine_ = curbside::launchEngine(launch_, error);
        if (!engine_) std::abort();
        return *engine_;
    }
    // Frames until the open scene is `name` (bounded: a load that never ends aborts the run).
    void runUntil(const std::string& name) {
        for (int i = 0; i < 600 && engine_->scene().name() != name; ++i) engine_->frame();
        if (engine_->scene().name() != name) std::abort();
    }
private:
    fs::path saveDir_;
    engine::Launch launch_;
    std::unique_ptr<engine::Engine> engine_;
};

void SplashToSelection(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        FrontEnd front;
        engine::Engine& engine = front.start();
        state.ResumeTiming();
        double before = cpuSeconds();
        front.runUntil("Selection");
        engine.frame();
        state.SetIterationTime(cpuSeconds() - before);
    }
}
BENCHMARK(SplashToSelection)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void MenuFrame(benchmark::State& state) {
    FrontEnd front;
    engine::Engine& engine = front.start();
    front.runUntil("Selection");
    for (const char* page : {"Canvas/Vehicle Selection", "Canvas/Main Menu", "Canvas/Level Selection"}) {
        engine.find(page)->setActive(true);
        engine.runFrames(30);
        engine.find(page)->setActive(false);
    }
    engine.find("Canvas/Level Selection")->setActive(true);
    engine.runFrames(120);   // the typed texts and slides have finished
    for (auto _ : state) engine.frame();
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
