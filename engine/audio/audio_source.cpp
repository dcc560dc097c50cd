/*
 * Drives one mixer voice from a component's fields. play() stores the voice's id and the settings
 * it sent, update() sends them again when the fields have changed, and stop() drops the voice. The
 * id may outlive the sound, because the mixer removes a finished voice without telling the source.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"

namespace engine {

namespace {

bool same(const VoiceSettings& a, const VoiceSettings& b) {
    return a.volume == b.volume && a.pitch == b.pitch && a.loop == b.loop &&
           a.ignoreListenerPause == b.ignoreListenerPause && a.ignoreListenerVolume == b.ignoreListenerVolume;
}

}  // namespace

VoiceSettings AudioSource::settings() const {
    // Volume is limited here, so raising the field from 1 to 1.5 leaves the settings equal and
    // update() sends nothing.
    return {std::clamp(volume, 0.0f, 1.0f), pitch, loop, ignoreListenerPause, ignoreListenerVolume};
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    AudioOutput& out = audioOutput(engine());
    // The old voice goes before the clip is checked, so play() with no clip still silences what
    // was playing.
    out.mixer().stop(voice_);
    voice_ = 0;
    if (clip.empty()) {
        reportMissing("clip");
        return;
    }
    sent_ = settings();
    // A clip that could not be loaded comes back null, and the mixer answers with voice 0, which
    // counts as not playing.
    voice_ = out.mixer().play(out.clips().get(clip.name, engine().log()), sent_);
}

void AudioSource::stop() {
    if (voice_ == 0) return;
    audioOutput(engine()).mixer().stop(voice_);
    voice_ = 0;
}

// A nonzero id alone proves nothing after the clip's end, so the mixer is asked.
bool AudioSource::isPlaying() const { return voice_ != 0 && audioOutput(engine()).mixer().playing(voice_); }

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::update() {
    if (voice_ == 0) return;
    VoiceSettings now = settings();
    if (same(now, sent_)) return;
    sent_ = now;
    audioOutput(engine()).mixer().change(voice_, now);
}

void AudioSource::reflect(Reflect<AudioSource>& r) {
    r.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume)
        .property<bool>(
            "isPlaying", &AudioSource::isPlaying, [](AudioSource&, bool) {},
            [](const bool&) { return std::string("isPlaying can only be read: Play and Stop change it"); })
        .op("Play", &AudioSource::play)
        .op("Stop", &AudioSource::stop);
}

}  // namespace engine
