// The autopilot runs: one level, or every level in turn, driven by its solution path.
// Prints `level N: Complete in S s` (or the outcome reached) per level, then
// `completed K/N`; 0 only when every level was completed.
#pragma once
#include "app/command_line.h"
#include "engine/core/scenario_runner.h"

namespace curbside {

int runAutopilot(const CommandLine& c, const engine::Launch& launch);

}  // namespace curbside
