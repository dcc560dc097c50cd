// One level run in a fresh headless engine, as the autopilot and replay runs make them:
// the level scene opened straight away, frames run until the outcome (or well past the
// level's time), and the line both print, `level N: Complete in S s`.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/launch.h"
#include "engine/core/temp_folder.h"
#include "game/play/level_manager.h"
#include "game/replay/replay_file.h"

namespace game {
class GameManager;
}

namespace curbside {

struct LevelRun {
    game::LevelManager::LevelStatus status = game::LevelManager::LevelStatus::Playing;
    float seconds = 0;        // of level time, from the start
    float timeLimit = 0;      // the level's
    int level = 0;            // the level the scene played
    int vehicles = 0;         // how many vehicles the scene has
    int vehicle = 0;          // the vehicle the scene placed
    bool fits = true;         // the level is meant for that vehicle (else it was not driven)
    bool started = false;
    std::optional<game::Replay> replay;   // the run as recorded
};

// The level scene of the build in a fresh engine; `beforeOpen` sets the choices first.
// Null (the reason printed) when it cannot start.
std::unique_ptr<engine::Engine> launchLevel(engine::Launch launch, const std::function<void(engine::Engine&)>& beforeOpen);
game::GameManager* gameManagerOf(engine::Engine& engine);
// What the open level scene plays; false when it has no level to play.
bool startRun(engine::Engine& engine, LevelRun& run);
// Frames until the outcome, or until the level's time and a grace after it have passed.
void runToOutcome(engine::Engine& engine, LevelRun& run, float fps);
std::string describe(const LevelRun& run);   // "level 3: Complete in 10.7 s"
// Points the launch at a fresh throwaway save folder, held by `scratch`; false (said) when
// none can be made.
bool useScratchSaves(engine::Launch& launch, std::optional<engine::TempFolder>& scratch, const std::string& prefix);

}  // namespace curbside
