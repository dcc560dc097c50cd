// bench_core: the engine core's costs per frame, per timed call, per scene load and per
// durable prefs write.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"
#include "engine/core/sqlite_prefs.h"

namespace {
using namespace engine;

// A component whose update does nothing, so that the engine's own work dominates the timings.
// reflect() supplies the names used as text below: "Tick" for timed calls and "value" in the scene
// file.
class Idle : public Behaviour {
public:
    static constexpr const char* kTypeName = "Idle";
    int value = 0;
    void update() override {}
    void Tick() { ++value; }
    static void reflect(Reflect<Idle>& r) { r.field("value", &Idle::value).op("Tick", &Idle::Tick); }
};

void FrameWithTenThousandBehaviours(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 10000; ++i) engine.scene().createObject("O").addComponent<Idle>();
    // One untimed frame first, so the work that newly added components bring stays out of the
    // measured frames.
    engine.frame();
    for (auto _ : state) engine.frame();
}
BENCHMARK(FrameWithTenThousandBehaviours)->Unit(benchmark::kMicrosecond);

void TenThousandTimedCalls(benchmark::State& state) {
    // The benchmark library may call this function several times while it settles the iteration
    // count, so add() has to accept a type it already holds.
    registry().add<Idle>();
    Engine engine;
    engine.log().setEcho(false);
    std::vector<Idle*> targets;
    for (int i = 0; i < 100; ++i) targets.push_back(&engine.scene().createObject("O").addComponent<Idle>());
    engine.frame();
    for (auto _ : state) {
        // Spreads the calls evenly, 100 to each target per pass. The delay follows the same index:
        // target 37 gets 0.007 s each time, and the longest delay is 0.009 s.
        for (int i = 0; i < 10000; ++i) targets[i % 100]->invoke("Tick", 0.001f * (i % 10));
        engine.frame();
    }
}
BENCHMARK(TenThousandTimedCalls)->Unit(benchmark::kMillisecond);

void LoadFiveThousandObjects(benchmark::State& state) {
    registry().add<Idle>();
    namespace fs = std::filesystem;
    fs::path file = fs::temp_directory_path() / "curbside-bench-scene.json";
    {
        Json objects = Json::array();
        for (int i = 0; i < 5000; ++i)
            objects.push_back({{"name", "Object " + std::to_string(i)},
                               {"transform", {{"position", {i, 0, 0}}, {"rotation", {0, 90, 0}}}},
                               {"components", Json::array({{{"type", "Idle"}, {"value", i}}})}});
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the loader opens it.
        std::ofstream(file) << Json{{"name", "Big"}, {"objects", objects}}.dump();
    }
    Engine engine;
    for (auto _ : state) {
        std::vector<std::string> errors;
        // The scene goes out of scope inside the loop, so releasing it is timed along with loading
        // it.
        auto scene = SceneLoader(engine, fs::temp_directory_path()).loadFile(file, errors);
        benchmark::DoNotOptimize(scene.get());
    }
    fs::remove(file);
}
BENCHMARK(LoadFiveThousandObjects)->Unit(benchmark::kMillisecond);

void DurablePrefsWrite(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path file = fs::temp_directory_path() / "curbside-bench-prefs.sqlite3";
    Log log;
    auto prefs = SqlitePrefs::open(file.string(), log);
    int i = 0;
    // Counting up gives each write a new value, so none repeats what is already stored.
    for (auto _ : state) prefs->setInt("Cash", ++i);
    // Let go of the database before deleting its files. SQLite's write-ahead log can leave "-wal"
    // and "-shm" beside it; remove() simply returns false for one that is absent.
    prefs.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
}
BENCHMARK(DurablePrefsWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
