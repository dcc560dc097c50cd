// WindowRun: the game in a window (play) and offscreen (screenshots).
#pragma once
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Engine;
}

namespace curbside {

struct WindowRun {
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    int fpsCap = 60;   // frames per second where vsync does not pace the window; 0: none
    std::optional<int> frames;   // quit after this many; none: when the player quits
};

// Opens the window, draws every frame and feeds the devices into the engine until the
// player quits; F12 saves a screenshot to the pictures folder and says so on screen.
// Returns the exit status (1 with one message when no window can open).
int runInWindow(engine::Engine& engine, const WindowRun& run);

// Runs `frames` frames, renders offscreen at `size` and writes `pngPath`. Exit status.
int takeScreenshot(engine::Engine& engine, int frames, const std::string& pngPath, glm::ivec2 size);

}  // namespace curbside
