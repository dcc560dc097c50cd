// The curbside command line: play, a level straight away, headless runs, screenshots,
// scenarios, the autopilot and replays.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/launch.h"

namespace curbside {

// The launch settings the command line sets go straight into `launch`; the rest are the
// command line's own choices (a missing --data or --save-dir picks the default folder).
struct CommandLine {
    engine::Launch launch;               // --seed, --fps
    bool headless = false;
    std::optional<int> frames;
    std::optional<std::string> dataDir;
    std::optional<std::string> saveDir;
    std::optional<std::string> scene;
    std::optional<std::string> sceneFile;
    std::optional<std::string> level;    // a number, or "all" with the autopilot
    std::optional<int> vehicle;
    bool autopilot = false;
    std::optional<std::string> record;   // the autopilot's run of one level, as a replay file
    std::optional<std::string> replay;   // a replay file to play
    std::optional<std::string> screenshot;
    glm::ivec2 size{1280, 720};          // screenshot size
    glm::ivec2 window{1280, 720};
    bool fullscreen = false;
    int fpsCap = 60;                     // windowed frames per second without vsync; 0: none
    bool scenarioMode = false;
    std::vector<std::string> scenarios;
    std::string usage;                   // shown again when a choice proves not to be in the build
};

// The parsed command line, or nothing: then `exitCode` says how to leave (0 after --help
// or --version, 2 after bad input, which printed one clear line and the usage).
std::optional<CommandLine> parseCommandLine(int argc, char** argv, int& exitCode);

}  // namespace curbside
