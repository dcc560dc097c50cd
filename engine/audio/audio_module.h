// The audio module: registers its component types and adds its system.
#pragma once

namespace engine {

class Engine;

void registerAudioTypes();          // AudioSource, AudioListener, the "playing" expectation
void installAudio(Engine& engine);  // the AudioSystem (device unless headless)

}  // namespace engine
