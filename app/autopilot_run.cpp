#include "app/autopilot_run.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/bootstrap.h"
#include "engine/core/temp_folder.h"
#include "game/autopilot/autopilot.h"
#include "game/autopilot/solution_path.h"
#include "game/play/game_manager.h"

namespace curbside {

namespace {

// Seconds of play allowed past a level's time limit: a hazard's failure comes 7 s after
// the hit, and the countdown itself ends every run before that.
constexpr float kGraceSeconds = 15;

const char* statusName(game::LevelManager::LevelStatus status) {
    for (const auto& e : game::enumNames(status))
        if (e.value == static_cast<int>(status)) return e.name;
    return "Playing";
}

std::unique_ptr<engine::Engine> launchLevel(engine::Launch launch, int level, std::optional<int> vehicle) {
    if (launch.scene.empty()) launch.scene = "Game Play";   // not the build's first scene: the menus
    std::string error;
    auto engine = launchEngine(launch, error, [&](engine::Engine& e) {
        if (level > 0) e.prefs().setInt("Level", level);
        if (vehicle) e.prefs().setInt("Vehicle", *vehicle);
    });
    if (!engine) std::cerr << "curbside: " << error << "\n";
    return engine;
}

game::GameManager* gameManagerOf(engine::Engine& engine) {
    return engine.scene().findObjectOfType<game::GameManager>();
}

}  // namespace

void attachAutopilot(engine::Engine& engine) { engine.scene().createObject("Autopilot").addComponent<game::Autopilot>(); }

LevelRun driveLevel(const engine::Launch& launch, int level, std::optional<int> vehicle) {
    LevelRun run;
    auto engine = launchLevel(launch, level, vehicle);
    game::GameManager* gm = engine ? gameManagerOf(*engine) : nullptr;
    game::LevelManager* lm = gm ? gm->levelManager.get() : nullptr;
    if (!lm) return run;
    run.started = true;
    run.level = gm->levelNo;
    run.vehicles = static_cast<int>(gm->Vehicles.size());
    run.vehicle = gm->vehicleNo;
    run.timeLimit = lm->levelTotalTime;
    if (auto* path = lm->object().getComponentInChildren<game::SolutionPath>()) run.fits = path->meantFor(run.vehicle);
    if (!run.fits) return run;
    attachAutopilot(*engine);
    int limit = static_cast<int>((lm->levelTotalTime + kGraceSeconds) * launch.fps);
    for (int i = 0; i < limit && lm->levelStatus == game::LevelManager::LevelStatus::Playing; ++i) engine->frame();
    run.status = lm->levelStatus;
    run.seconds = lm->levelTotalTime - gm->time;
    return run;
}

int levelCount(const engine::Launch& launch) {
    auto engine = launchLevel(launch, 0, std::nullopt);
    game::GameManager* gm = engine ? gameManagerOf(*engine) : nullptr;
    return gm ? static_cast<int>(gm->Levels.size()) : 0;
}

int runAutopilot(const CommandLine& c, const engine::Launch& given) {
    // Autopilot pay and unlocks go to a throwaway save folder unless one was named.
    std::optional<engine::TempFolder> scratch;
    engine::Launch launch = given;
    if (!c.saveDir) {
        scratch.emplace("curbside-autopilot");
        if (scratch->path().empty()) {
            std::cerr << "curbside: cannot make a temporary save folder\n";
            return 1;
        }
        launch.saveDir = scratch->path();
    }
    bool all = c.level && *c.level == "all";
    int first = all ? 1 : (c.level ? std::stoi(*c.level) : 0);
    int last = all ? levelCount(launch) : first;
    int completed = 0, total = 0;
    for (int n = first; n <= last; ++n) {
        LevelRun run = driveLevel(launch, n, c.vehicle);
        bool done = run.status == game::LevelManager::LevelStatus::Complete;
        completed += done ? 1 : 0;
        total += run.fits ? 1 : 0;
        char line[160];
        if (!run.started) std::snprintf(line, sizeof line, "level %d: did not start", n);
        else if (!run.fits) std::snprintf(line, sizeof line, "level %d: not meant for vehicle %d, skipped", run.level, run.vehicle);
        else std::snprintf(line, sizeof line, "level %d: %s in %.1f s", run.level, statusName(run.status), run.seconds);
        std::cout << line << std::endl;
    }
    std::cout << "completed " << completed << "/" << total << std::endl;
    return total > 0 && completed == total ? 0 : 1;
}

}  // namespace curbside
