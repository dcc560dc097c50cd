// bench_replay: what recording costs a frame (goal: under 2 µs), how big replay files are
// per minute of driving (goal: under 8 KB; the ghost track beside a best run reported too),
// and how fast a replay plays headless, in simulated seconds per wall second.
//
// The recording frame is the replay system's own work in a frame of a level run: the frame
// length at the input step, the drive step of each physics step (50 a second, so 0 to 2 a
// frame at 60 frames a second) with input that changes every frame, the end-of-frame mark
// and the ghost track's pose. The sizes and speeds come from the autopilot's runs of the
// shipped levels.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "app/autopilot_run.h"
#include "app/bootstrap.h"
#include "app/replay_run.h"
#include "game/replay/ghost_track.h"
#include "game/replay/replay_store.h"
#include "game/replay/replay_system.h"

namespace {

namespace fs = std::filesystem;

engine::Launch benchLaunch() {
    curbside::registerAllTypes();
    engine::Launch launch;
    launch.dataDir = CURBSIDE_SOURCE_DIR "/assets";
    launch.saveDir = fs::temp_directory_path() / ("curbside-bench-replay-" + std::to_string(::getpid()));
    launch.echoLog = false;
    return launch;
}

void RecordingPerFrame(benchmark::State& state) {
    engine::Engine engine;
    game::ReplaySystem replays(engine);
    replays.beginRun({});
    game::GhostTrack track;
    double owed = 0;
    float level = 0;
    int frame = 0;
    for (auto _ : state) {
        engine.time().beginFrame(1.0f / 60);
        replays.input(engine);
        for (owed += 1.0 / 60; owed >= 0.02; owed -= 0.02) {
            float t = static_cast<float>(frame) / 60;
            engine::DriveStep step{{0.3f + 0.2f * std::sin(t), 0, 0.8f * std::sin(0.7f * t)}, 0};
            replays.relay(step);
            benchmark::DoNotOptimize(step);
        }
        replays.animate(engine);
        level += 1.0f / 60;
        if (level >= track.nextTime()) track.keep(level, {{level, 0.5f, 2 * level}, {1, 0, 0, 0}});
        ++frame;
    }
    replays.endRun(game::LevelManager::LevelStatus::Complete, level);
}
BENCHMARK(RecordingPerFrame)->Unit(benchmark::kNanosecond)->Iterations(60 * 60 * 30);   // half an hour of play

// Every level driven once by the autopilot: the replay file's bytes per minute of driving,
// on average and at the most, and the ghost track's (kept only with a best run).
void ReplayFileSizePerMinute(benchmark::State& state) {
    engine::Launch launch = benchLaunch();
    double bytes = 0, minutes = 0, worst = 0;
    for (auto _ : state) {
        int levels = curbside::levelCount(launch);
        for (int n = 1; n <= levels; ++n) {
            fs::remove_all(launch.saveDir);
            curbside::LevelRun run = curbside::driveLevel(launch, n, 1);
            if (!run.replay) continue;
            double length = static_cast<double>(game::encodeReplayFile(*run.replay).size());
            double runMinutes = static_cast<double>(run.replay->tape.frameCount()) / 60 / 60;
            bytes += length;
            minutes += runMinutes;
            worst = std::max(worst, length / runMinutes);
        }
    }
    fs::remove_all(launch.saveDir);
    state.counters["bytes_per_minute"] = bytes / minutes;
    state.counters["worst_level_bytes_per_minute"] = worst;
    state.counters["minutes_driven"] = minutes;
    // The ghost track: 7 numbers per pose, 10 poses a second; measured on one best run.
    engine::Launch again = benchLaunch();
    curbside::driveLevel(again, 12, 1);
    std::error_code ec;
    auto ghost = fs::file_size(again.saveDir / "replays" / "level_12.ghost", ec);
    auto replay = fs::file_size(again.saveDir / "replays" / "level_12.replay", ec);
    if (!ec) {
        game::Replay best;
        std::string problem;
        if (game::ReplayStore::load(again.saveDir / "replays" / "level_12.replay", best, problem)) {
            double m = static_cast<double>(best.tape.frameCount()) / 60 / 60;
            state.counters["ghost_bytes_per_minute"] = static_cast<double>(ghost) / m;
            state.counters["level_12_replay_bytes_per_minute"] = static_cast<double>(replay) / m;
        }
    }
    fs::remove_all(again.saveDir);
}
BENCHMARK(ReplayFileSizePerMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

// A level's autopilot run played back headless, the engine's start and the scene's load
// included: simulated seconds per wall second (the rate of "simulated_seconds").
void HeadlessReplaySpeed(benchmark::State& state) {
    engine::Launch launch = benchLaunch();
    curbside::LevelRun recorded = curbside::driveLevel(launch, static_cast<int>(state.range(0)), 1);
    if (!recorded.replay) {
        state.SkipWithError("the level kept no replay");
        return;
    }
    double simulated = static_cast<double>(recorded.replay->tape.frameCount()) / 60;
    for (auto _ : state) {
        std::string refusal;
        fs::remove_all(launch.saveDir);
        curbside::LevelRun run = curbside::playReplay(launch, *recorded.replay, refusal);
        benchmark::DoNotOptimize(run);
    }
    fs::remove_all(launch.saveDir);
    state.counters["simulated_seconds"] = benchmark::Counter(simulated, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(HeadlessReplaySpeed)->Arg(1)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
