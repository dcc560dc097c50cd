// The autopilot runs: one level, or every level in turn, driven by its solution path.
// Prints `level N: Complete in S s` (or the outcome reached) per level, then
// `completed K/N`; 0 only when every level was completed. A level not meant for the chosen
// vehicle (its path says which are) is skipped with a line saying so and not counted.
// With --record, the one level's run is written as a replay file.
#pragma once
#include <optional>

#include "app/command_line.h"
#include "app/level_run.h"

namespace curbside {

// One level in a fresh engine, driven until its outcome (or well past its time).
LevelRun driveLevel(const engine::Launch& launch, int level, std::optional<int> vehicle);
int levelCount(const engine::Launch& launch);

// Puts the autopilot into the open level scene (the demo on screen).
void attachAutopilot(engine::Engine& engine);

int runAutopilot(const CommandLine& c, const engine::Launch& launch);

}  // namespace curbside
