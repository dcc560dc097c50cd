/*
 * Forwards listener calls to the engine's AudioOutput, where pause and volume live, so both
 * outlast any single component. Enabling and disabling move a count there, so with several
 * listeners sound is lost only when the last one goes.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"

namespace engine {

void AudioListener::setPause(Engine& engine, bool paused) { audioOutput(engine).setPaused(paused); }
bool AudioListener::pause(Engine& engine) { return audioOutput(engine).paused(); }
void AudioListener::setVolume(Engine& engine, float volume) { audioOutput(engine).setVolume(volume); }
float AudioListener::volume(Engine& engine) { return audioOutput(engine).volume(); }

void AudioListener::onEnable() { audioOutput(engine()).listenerEnabled(true); }
void AudioListener::onDisable() { audioOutput(engine()).listenerEnabled(false); }

void AudioListener::reflect(Reflect<AudioListener>&) {}

}  // namespace engine
