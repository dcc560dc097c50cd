// WindowRun: the game in a window (play) and offscreen (screenshots).
#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Engine;
}

namespace curbside {

// Opens the window, draws every frame and feeds the devices into the engine until the
// player quits. Returns the exit status (1 with one message when no window can open).
int runInWindow(engine::Engine& engine, glm::ivec2 size, bool fullscreen);

// Runs `frames` frames, renders offscreen at `size` and writes `pngPath`. Exit status.
int takeScreenshot(engine::Engine& engine, int frames, const std::string& pngPath, glm::ivec2 size);

}  // namespace curbside
