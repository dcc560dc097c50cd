/*
 * Takes one level from launch to result. The calls go in order: launchLevel opens the scene,
 * startRun records what it plays, runToOutcome steps frames and stores how it ended, and describe
 * makes the line to print. The caller owns the engine and must keep it alive through runToOutcome.
 */
#include "app/level_run.h"

#include <cstdio>
#include <iostream>

#include "app/bootstrap.h"
#include "game/play/game_manager.h"
#include "game/replay/replay_system.h"

namespace curbside {

namespace {
// Seconds of play allowed past a level's time limit: a hazard's failure comes 7 s after
// the hit, and the countdown itself ends every run before that.
constexpr float kGraceSeconds = 15;

const char* statusName(game::LevelManager::LevelStatus status) {
    // A value the table does not list falls through to "Playing".
    for (const auto& e : game::enumNames(status))
        if (e.value == static_cast<int>(status)) return e.name;
    return "Playing";
}
}  // namespace

// The launch is taken by value, so filling in the scene name does not change the caller's copy.
std::unique_ptr<engine::Engine> launchLevel(engine::Launch launch, const std::function<void(engine::Engine&)>& beforeOpen) {
    if (launch.scene.empty()) launch.scene = "Game Play";   // not the build's first scene: the menus
    std::string error;
    auto engine = launchEngine(launch, error, beforeOpen);
    if (!engine) std::cerr << "curbside: " << error << "\n";
    return engine;
}

game::GameManager* gameManagerOf(engine::Engine& engine) { return engine.scene().findObjectOfType<game::GameManager>(); }

bool startRun(engine::Engine& engine, LevelRun& run) {
    game::GameManager* gm = gameManagerOf(engine);
    game::LevelManager* lm = gm ? gm->levelManager.get() : nullptr;
    // The run is left untouched here, with started still false.
    if (!lm) return false;
    run.started = true;
    run.level = gm->levelNo;
    run.vehicles = static_cast<int>(gm->Vehicles.size());
    run.vehicle = gm->vehicleNo;
    run.timeLimit = lm->levelTotalTime;
    return true;
}

void runToOutcome(engine::Engine& engine, LevelRun& run, float fps) {
    game::GameManager* gm = gameManagerOf(engine);
    game::LevelManager* lm = gm ? gm->levelManager.get() : nullptr;
    if (!lm) return;
    // fps must be the rate the engine was launched with, or frames and seconds drift apart. A 60 s
    // level at 60 fps gets (60 + 15) * 60 = 4500 frames; if they run out, the status stays
    // Playing.
    int limit = static_cast<int>((lm->levelTotalTime + kGraceSeconds) * fps);
    for (int i = 0; i < limit && lm->levelStatus == game::LevelManager::LevelStatus::Playing; ++i) engine.frame();
    run.status = lm->levelStatus;
    // The manager's time counts down, so 49.3 s left of 60 means 10.7 s played.
    run.seconds = lm->levelTotalTime - gm->time;
    if (auto* replays = engine.system<game::ReplaySystem>()) run.replay = replays->lastRun();
}

std::string describe(const LevelRun& run) {
    char line[160];
    std::snprintf(line, sizeof line, "level %d: %s in %.1f s", run.level, statusName(run.status), run.seconds);
    return line;
}

bool useScratchSaves(engine::Launch& launch, std::optional<engine::TempFolder>& scratch, const std::string& prefix) {
    scratch.emplace(prefix);
    if (scratch->path().empty()) {
        std::cerr << "curbside: cannot make a temporary save folder\n";
        return false;
    }
    // The launch keeps only the path, so scratch has to outlive the engines started from it.
    launch.saveDir = scratch->path();
    return true;
}

}  // namespace curbside
