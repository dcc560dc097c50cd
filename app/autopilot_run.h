// The autopilot runs: one level, or every level in turn, driven by its solution path.
// Prints `level N: Complete in S s` (or the outcome reached) per level, then
// `completed K/N`; 0 only when every level was completed. A level not meant for the chosen
// vehicle (its path says which are) is skipped with a line saying so and not counted.
#pragma once
#include <optional>

#include "app/command_line.h"
#include "engine/core/scenario_runner.h"
#include "game/play/level_manager.h"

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
};

// One level in a fresh engine, driven until its outcome (or well past its time).
LevelRun driveLevel(const engine::Launch& launch, int level, std::optional<int> vehicle);
int levelCount(const engine::Launch& launch);

// Puts the autopilot into the open level scene (the demo on screen).
void attachAutopilot(engine::Engine& engine);

int runAutopilot(const CommandLine& c, const engine::Launch& launch);

}  // namespace curbside
