// The autopilot runs: one level, or every level in turn, driven by its solution path.
// Prints `level N: Complete in S s` (or the outcome reached) per level, then
// `completed K/N`; 0 only when every level was completed.
#pragma once
#include <optional>

#include "app/command_line.h"
#include "engine/core/scenario_runner.h"
#include "game/play/level_manager.h"

namespace curbside {

struct LevelRun {
    game::LevelManager::LevelStatus status = game::LevelManager::LevelStatus::Playing;
    float seconds = 0;
    int level = 0;            // the level the scene played
    int vehicles = 0;         // how many vehicles the scene has
    int largestVehicle = 0;   // the highest vehicle number the level fits (its path says)
    bool started = false;
};

// One level in a fresh engine, driven until its outcome (or well past its time).
LevelRun driveLevel(const engine::Launch& launch, int level, std::optional<int> vehicle);
int levelCount(const engine::Launch& launch);

// Puts the autopilot into the open level scene (the demo on screen).
void attachAutopilot(engine::Engine& engine);

int runAutopilot(const CommandLine& c, const engine::Launch& launch);

}  // namespace curbside
