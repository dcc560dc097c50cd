// Launch: the settings one engine starts with, filled by the command line for a game run
// and by a scenario file for each of its runs.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

class SceneCatalog;

// What a launch needs; the app turns it into a ready engine (types registered, systems
// installed, prefs opened in saveDir, the scene opened).
struct Launch {
    std::filesystem::path saveDir;
    std::filesystem::path dataDir;
    std::string scene;                      // empty: the build's first scene
    std::function<void(SceneCatalog&)> addScenes;   // the scenario's own scenes
    std::uint32_t seed = 1;
    float fps = 60;
    glm::ivec2 screen{1280, 720};
    bool headless = true;
    bool echoLog = true;
    std::function<void(std::string_view)> logSink;   // also gets every logged line (the log file)
};

}  // namespace engine
