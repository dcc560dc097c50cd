// The input module: the platform's devices feeding the engine's Input (see InputDevices).
#pragma once

namespace engine {

class Engine;
class Window;

void installInput(Engine& engine);   // adds InputDevices (nothing is read until a pump)
// Takes every pending device event into engine.input(); call before each engine.frame().
// `window` (may be null) maps mouse points to pixels and receives fullscreen toggles.
void pumpEvents(Engine& engine, Window* window);

}  // namespace engine
