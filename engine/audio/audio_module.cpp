/*
 * Makes the audio components, their scenario check and the per-frame system known to the engine.
 */
#include "engine/audio/audio_module.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_steps.h"
#include "engine/audio/audio_system.h"
#include "engine/core/scenario_steps.h"

namespace engine {

void registerAudioTypes() {
    registry().add<AudioSource>();
    registry().add<AudioListener>();
    scenarioSteps().addExpect("playing", expectPlaying);
}

void installAudio(Engine& engine) {
    // A second system would mix twice per frame when no device is open.
    if (!engine.system<AudioSystem>()) engine.addSystem(std::make_unique<AudioSystem>(engine));
}

}  // namespace engine
