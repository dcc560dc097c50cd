// Sounds: the scene's audio as a whole, switched from the stored sound setting: the
// listener and the root of every sound source, both on or both off. The level pauses and
// resumes it; those calls leave the sound as the setting has it.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class AudioListener;
}

namespace game {

class Sounds : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Sounds";

    engine::ComponentRef<engine::AudioListener> audioListener;
    engine::ObjectRef allSounds;          // every sound source of the scene hangs below it
    engine::ObjectRef backgroundSounds;
    engine::ObjectRef fxSounds;

    void SetAudioListener();
    void SoundOn() {}
    void SoundOff() {}
    void SetBackgroundSound() {}
    void SetSoundEffects() {}

    void start() override { SetAudioListener(); }
    static void reflect(engine::Reflect<Sounds>& r);
};

}  // namespace game
