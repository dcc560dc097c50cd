// Mixer: adds up the playing voices into one stereo stream. The audio device calls mix()
// from its own thread; the game thread starts, changes and stops voices; a lock keeps the
// two apart. Tests call mix() directly to read what would be heard.
//
// A voice is playing until it stops or its clip ends (a looping voice never ends). While
// the listener is paused, voices that do not ignore the pause hold still and still count
// as playing. Gain: the voice's volume, times the listener volume unless the voice
// ignores it, and nothing at all when no listener is enabled.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

inline constexpr int kMixRate = 44100;   // frames per second, two channels

// A clip's sound at the mixer's rate: interleaved stereo frames.
struct ClipSamples {
    std::vector<float> samples;
    std::size_t frames() const { return samples.size() / 2; }
};

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;   // playback speed, 0..3
    bool loop = false;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;
};

struct ListenerState {
    bool present = true;   // some listener is enabled
    bool paused = false;
    float volume = 1;
};

class Mixer {
public:
    using VoiceId = std::uint64_t;   // 0 is never a voice

    VoiceId play(std::shared_ptr<const ClipSamples> clip, const VoiceSettings& settings);
    void stop(VoiceId voice);
    void change(VoiceId voice, const VoiceSettings& settings);
    bool playing(VoiceId voice) const;
    void setListener(const ListenerState& listener);

    void mix(float* out, std::size_t frames);   // writes frames * 2 samples

private:
    struct Voice {
        std::shared_ptr<const ClipSamples> clip;
        VoiceSettings settings;
        double position = 0;   // in frames of the clip
    };
    bool advance(Voice& voice, float gain, float* out, std::size_t frames);   // false: ended

    mutable std::mutex lock_;
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    ListenerState listener_;
};

}  // namespace engine
