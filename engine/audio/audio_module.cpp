#include "engine/audio/audio_module.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"

namespace engine {

void registerAudioTypes() {
    registry().add<AudioSource>();
    registry().add<AudioListener>();
}

void installAudio(Engine& engine) {
    if (!engine.system<AudioSystem>()) engine.addSystem(std::make_unique<AudioSystem>(engine));
}

}  // namespace engine
