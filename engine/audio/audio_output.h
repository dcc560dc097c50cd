// AudioOutput: an engine's sound, one per engine (audioOutput(engine)): the mixer,
// the loaded clips, the device when one is open, and the listener's state (how many
// listeners are enabled, pause, volume), which it hands to the mixer on every change.
#pragma once
#include <memory>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/mixer.h"

namespace engine {

class Engine;
class Log;

class AudioOutput {
public:
    AudioOutput();

    Mixer& mixer() { return mixer_; }
    ClipLibrary& clips() { return clips_; }

    bool openDevice(Log& log);   // false (one line logged) when no device opens: silent
    bool deviceOpen() const { return device_.isOpen(); }

    void listenerEnabled(bool enabled);   // an AudioListener came or went
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    void setVolume(float volume);        // clamped to 0..1
    float volume() const { return volume_; }

private:
    void pushListener();

    Mixer mixer_;
    ClipLibrary clips_;
    int listeners_ = 0;
    bool paused_ = false;
    float volume_ = 1;
    AudioDevice device_;   // last: closed before the mixer it pulls from goes
};

// The engine's audio output, its clips read from the engine's asset folder (or, when that
// is not a folder, the one found beside the executable or in the source tree).
AudioOutput& audioOutput(Engine& engine);

}  // namespace engine
