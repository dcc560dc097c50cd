// ChoiceRange: the levels and vehicles a build has, as its level scene lists them, for
// checking --level and --vehicle before anything runs.
#pragma once
#include <string>

#include "app/command_line.h"
#include "engine/core/launch.h"

namespace curbside {

struct ChoiceRange {
    int levels = 0;     // 0: the scene could not tell
    int vehicles = 0;
};

// Counted in the scene `launch` opens, built but never run.
ChoiceRange choiceRange(const engine::Launch& launch);

// Empty when the command line's --level and --vehicle are in `range` (or it could not
// tell), else the line to show.
std::string choiceOutOfRange(const CommandLine& c, const ChoiceRange& range);

// Empty when the build's scene list has the scene --scene names (or it could not tell:
// the launch then says why), else the line to show.
std::string sceneOutOfBuild(const CommandLine& c, const engine::Launch& launch);

}  // namespace curbside
