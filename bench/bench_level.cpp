// bench_level: one frame of a level run in the small level scene (headless, no renderer),
// one in the shipped level scene, which holds every level with one played, and one frame
// while the result dialogue's figures glide.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "app/bootstrap.h"
#include "engine/core/engine.h"
#include "engine/core/scene_catalog.h"
#include "engine/core/scene_loader.h"
#include "game/play/game_manager.h"
#include "game/widgets/text_count_effect.h"

namespace {

namespace fs = std::filesystem;

// The small level scene with a time limit long enough for any run of the benchmark, or
// the shipped one playing `shippedLevel`.
class LevelRun {
public:
    explicit LevelRun(int shippedLevel = 0)
        : saveDir_(fs::temp_directory_path() / ("curbside-bench-level-" + std::to_string(::getpid()))) {
        curbside::registerAllTypes();
        engine::Launch launch;
        launch.saveDir = saveDir_;
        launch.dataDir = CURBSIDE_SOURCE_DIR "/assets";
        launch.scene = "Game Play";
        launch.echoLog = false;
        if (!shippedLevel) launch.addScenes = [](engine::SceneCatalog& catalog) {
            std::string problem;
            engine::Json doc = engine::readJsonFile(CURBSIDE_SOURCE_DIR "/tests/fixtures/gameplay_small.json", problem);
            for (auto& o : doc["objects"])
                if (o["name"] == "Levels") o["children"][0]["components"][0]["levelTotalTime"] = 1.0e6;
            catalog.addInline("Game Play", doc, CURBSIDE_SOURCE_DIR "/tests/fixtures");
        };
        std::string error;
        engine_ = curbside::launchEngine(launch, error, [&](engine::Engine& e) {
            if (shippedLevel) e.prefs().setIntForThisRun("Level", shippedLevel);
        });
        if (!engine_) std::abort();
    }
    ~LevelRun() {
        engine_.reset();
        fs::remove_all(saveDir_);
    }
    engine::Engine& engine() { return *engine_; }
    game::GameManager& gameManager() { return *engine_->find("GameManager")->getComponent<game::GameManager>(); }

private:
    fs::path saveDir_;
    std::unique_ptr<engine::Engine> engine_;
};

void LevelFrame(benchmark::State& state) {
    LevelRun run;
    run.engine().runFrames(25 * 60);   // past the intro: driving view, countdown and checks running
    for (auto _ : state) run.engine().frame();
}
BENCHMARK(LevelFrame)->Unit(benchmark::kMicrosecond);

// Level 8, the largest, for half a minute of its time after the intro (it has 80 s).
void ShippedLevelFrame(benchmark::State& state) {
    LevelRun run(8);
    run.engine().runFrames(25 * 60);
    for (auto _ : state) run.engine().frame();
}
BENCHMARK(ShippedLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(30 * 60);

// The dialogue's glides normally end after 0.4 s; slowed down here so every frame has them.
void ResultGlidesFrame(benchmark::State& state) {
    LevelRun run;
    run.engine().runFrames(95 * 60);
    run.gameManager().levelComplete = true;
    run.engine().frame();
    auto glides = run.engine().find("Result")->getComponentsInChildren<game::TextCountEffect>();
    for (auto* glide : glides) glide->animationTime = 1.0e-6f;
    state.counters["glides"] = static_cast<double>(glides.size());
    for (auto _ : state) run.engine().frame();
}
BENCHMARK(ResultGlidesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
