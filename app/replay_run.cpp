/*
 * Loads a replay, launches a level for it and either runs it headless to its outcome or hands the
 * engine to the window. Both ways pass the replay in through launchReplay and then ask refusalOf,
 * which has to come after the launch because it reads what became of the request. An empty refusal
 * text means the replay is playing.
 */
#include "app/replay_run.h"

#include <iostream>

#include "app/window_run.h"
#include "game/replay/replay_store.h"
#include "game/replay/replay_system.h"

namespace curbside {

namespace {

std::unique_ptr<engine::Engine> launchReplay(const engine::Launch& launch, const game::Replay& replay) {
    return launchLevel(launch, [&](engine::Engine& e) {
        if (auto* replays = e.system<game::ReplaySystem>()) replays->play(replay);
    });
}

// Why the open level did not take the replay; empty when it plays.
std::string refusalOf(engine::Engine& engine) {
    auto* replays = engine.system<game::ReplaySystem>();
    if (!replays) return "this build plays no replays";
    // A replay that is not playing must yield some text even when the system gives no reason,
    // since an empty answer counts as success.
    if (!replays->playing()) return replays->refusal().empty() ? "the level scene did not start it" : replays->refusal();
    return {};
}

}  // namespace

LevelRun playReplay(const engine::Launch& launch, const game::Replay& replay, std::string& refusal) {
    LevelRun run;
    auto engine = launchReplay(launch, replay);
    if (!engine || !startRun(*engine, run)) {
        refusal = "the level scene did not start";
        return run;
    }
    // Assigned on success too, which clears any text the caller left in `refusal`.
    refusal = refusalOf(*engine);
    if (refusal.empty()) runToOutcome(*engine, run, launch.fps);
    return run;
}

int runReplay(const CommandLine& c, const engine::Launch& given) {
    game::Replay replay;
    std::string problem;
    // The caller must have set c.replay before coming here.
    if (!game::ReplayStore::load(*c.replay, replay, problem)) {
        std::cerr << "curbside: cannot play the replay " << problem << "\n";
        return 2;
    }
    engine::Launch launch = given;
    if (c.headless) {
        // What the replayed level pays or unlocks goes nowhere.
        std::optional<engine::TempFolder> scratch;
        if (!c.saveDir && !useScratchSaves(launch, scratch, "curbside-replay")) return 1;
        LevelRun run = playReplay(launch, replay, problem);
        if (!problem.empty()) {
            std::cerr << "curbside: replay refused: " << problem << "\n";
            return 2;
        }
        std::cout << describe(run) << std::endl;
        // The seconds must be equal, with no tolerance: a recorded 42 against a played 43 exits 1,
        // just as a different outcome does.
        return run.status == replay.outcome && run.seconds == replay.seconds ? 0 : 1;
    }
    launch.headless = false;
    auto engine = launchReplay(launch, replay);
    if (!engine) return 2;
    if (problem = refusalOf(*engine); !problem.empty()) {
        std::cerr << "curbside: replay refused: " << problem << "\n";
        return 2;
    }
    return runInWindow(*engine, {c.window, c.fullscreen, c.fpsCap, c.frames});
}

}  // namespace curbside
