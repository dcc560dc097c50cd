/*
 * Drives levels without a player and turns the results into printed lines and an exit code.
 * runAutopilot settles the save folder and the range of levels, then calls driveLevel for each
 * number. driveLevel launches a new engine, notes what the scene plays in a LevelRun and runs
 * frames until the outcome. That engine is gone when driveLevel returns, so printing, counting and
 * replay writing work from the LevelRun alone.
 */
#include "app/autopilot_run.h"

#include <filesystem>
#include <iostream>

#include "app/bootstrap.h"
#include "engine/platform/paths.h"
#include "game/autopilot/autopilot.h"
#include "game/autopilot/solution_path.h"
#include "game/play/game_manager.h"

namespace curbside {

namespace {

std::unique_ptr<engine::Engine> launchLevel(const engine::Launch& launch, int level, std::optional<int> vehicle) {
    // The qualified name reaches the two-argument launchLevel; a plain call here would find only
    // this three-argument one. The callback runs before the scene is opened, so the scene is
    // created with the choices already in the prefs.
    return curbside::launchLevel(launch, [&](engine::Engine& e) {
        if (level > 0) e.prefs().setIntForThisRun("Level", level);
        if (vehicle) e.prefs().setIntForThisRun("Vehicle", *vehicle);
    });
}

// A run that did not start has no level of its own, so its line falls back on the number asked
// for.
std::string lineFor(const LevelRun& run, int level) {
    if (!run.started) return "level " + std::to_string(level) + ": did not start";
    if (!run.fits)
        return "level " + std::to_string(run.level) + ": not meant for vehicle " + std::to_string(run.vehicle) + ", skipped";
    return describe(run);
}

bool writeReplay(const LevelRun& run, const std::string& file) {
    std::string error = run.replay ? "" : "the run reached no outcome";
    if (run.replay && engine::writeFileAtomically(file, game::encodeReplayFile(*run.replay), error)) return true;
    std::cerr << "curbside: no replay written to " << file << ": " << error << "\n";
    return false;
}

}  // namespace

void attachAutopilot(engine::Engine& engine) { engine.scene().createObject("Autopilot").addComponent<game::Autopilot>(); }

LevelRun driveLevel(const engine::Launch& launch, int level, std::optional<int> vehicle) {
    LevelRun run;
    auto engine = launchLevel(launch, level, vehicle);
    if (!engine || !startRun(*engine, run)) return run;
    game::LevelManager* lm = gameManagerOf(*engine)->levelManager.get();
    // A level without a SolutionPath keeps the default of true and is still driven.
    if (auto* path = lm->object().getComponentInChildren<game::SolutionPath>()) run.fits = path->meantFor(run.vehicle);
    if (!run.fits) return run;
    attachAutopilot(*engine);
    runToOutcome(*engine, run, launch.fps);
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
    if (!c.saveDir && !useScratchSaves(launch, scratch, "curbside-autopilot")) return 1;
    bool all = c.level && *c.level == "all";
    // With no level chosen, first and last are both 0: one pass, with the level left to the prefs.
    // With "all" and 12 levels the loop goes from 1 to 12; if the levels cannot be counted, last
    // is 0 and nothing runs.
    int first = all ? 1 : (c.level ? std::stoi(*c.level) : 0);
    int last = all ? levelCount(launch) : first;
    int completed = 0, total = 0;
    for (int n = first; n <= last; ++n) {
        LevelRun run = driveLevel(launch, n, c.vehicle);
        bool done = run.status == game::LevelManager::LevelStatus::Complete;
        completed += done ? 1 : 0;
        // A level that failed to start still has fits set, so it counts in the total and keeps the
        // exit code at 1.
        total += run.fits ? 1 : 0;
        std::cout << lineFor(run, n) << std::endl;
        if (c.record && !writeReplay(run, *c.record)) return 1;
    }
    std::cout << "completed " << completed << "/" << total << std::endl;
    return total > 0 && completed == total ? 0 : 1;
}

}  // namespace curbside
