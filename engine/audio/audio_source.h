// AudioSource: plays one clip at a time. play() starts the clip from its beginning (again,
// if it was playing); stop() ends it; isPlaying() is true from play until stop or the clip's
// end (never ending while looping; still true while held by a listener pause). A source
// plays only while enabled and active, stops when disabled, and with playOnAwake starts
// each time it becomes enabled. Changes of volume, pitch and the flags apply while it plays.
#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    static constexpr const char* kTypeName = "AudioSource";

    AudioClip clip;
    bool loop = false;
    float volume = 1;   // 0..1
    float pitch = 1;    // playback speed, 0..3
    bool playOnAwake = false;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;

    void play();
    void stop();
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override { stop(); }
    void update() override;
    void onDestroy() override { stop(); }
    static void reflect(Reflect<AudioSource>& r);

private:
    VoiceSettings settings() const;
    Mixer::VoiceId voice_ = 0;
    VoiceSettings sent_;
};

}  // namespace engine
