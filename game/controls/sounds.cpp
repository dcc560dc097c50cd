/*
 * Turns the stored "Sound" number into the state of two scene references, the listener and the
 * root of the sources. The header's start() runs this once, and SetAudioListener is also
 * registered as an operation, so a later call reads the store afresh.
 */
#include "game/controls/sounds.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace game {

// Sound stays off until a settings dialogue has stored it on.
void Sounds::SetAudioListener() {
    // Exactly 1 means on; a missing key reads as 0, and any other number is off too.
    const bool on = engine().prefs().getInt("Sound", 0) == 1;
    if (auto* listener = need(audioListener, "audioListener")) listener->setEnabled(on);
    if (auto* root = need(allSounds, "allSounds")) root->setActive(on);
}

void Sounds::reflect(engine::Reflect<Sounds>& r) {
    r.field("audioListener", &Sounds::audioListener)
        .field("allSounds", &Sounds::allSounds)
        .field("backgroundSounds", &Sounds::backgroundSounds)
        .field("fxSounds", &Sounds::fxSounds)
        .op("SetAudioListener", &Sounds::SetAudioListener)
        .op("SoundOn", &Sounds::SoundOn)
        .op("SoundOff", &Sounds::SoundOff)
        .op("SetBackgroundSound", &Sounds::SetBackgroundSound)
        .op("SetSoundEffects", &Sounds::SetSoundEffects);
}

}  // namespace game
