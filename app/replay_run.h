// The replay runs. `--replay FILE` plays a replay file: headless it prints the line of the
// run it was made from (`level N: Complete in S s`) and exits 0 only when the replay came to
// the same outcome at the same time; without --headless it plays in a window. A file that
// cannot be read, or that the level refuses (another level's or vehicle's data), is one
// clear line and exit status 2.
#pragma once
#include <string>

#include "app/command_line.h"
#include "app/level_run.h"

namespace curbside {

// One replay in a fresh engine, played to its outcome; `refusal` says why it did not play.
LevelRun playReplay(const engine::Launch& launch, const game::Replay& replay, std::string& refusal);

int runReplay(const CommandLine& c, const engine::Launch& launch);

}  // namespace curbside
