#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"

namespace engine {

void AudioListener::setPause(Engine& engine, bool paused) { engine.global<AudioOutput>().setPaused(paused); }
bool AudioListener::pause(Engine& engine) { return engine.global<AudioOutput>().paused(); }
void AudioListener::setVolume(Engine& engine, float volume) { engine.global<AudioOutput>().setVolume(volume); }
float AudioListener::volume(Engine& engine) { return engine.global<AudioOutput>().volume(); }

void AudioListener::onEnable() { engine().global<AudioOutput>().listenerEnabled(true); }
void AudioListener::onDisable() { engine().global<AudioOutput>().listenerEnabled(false); }

void AudioListener::reflect(Reflect<AudioListener>&) {}

}  // namespace engine
