/*
 * Sums the active voices into stereo float output. Each call takes the lock, since the game's
 * thread changes voices and listener while the device's thread may be mixing. A voice lives in the
 * map until it is stopped or advance() reports its end, so being in the map is what playing means.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kMaxPitch = 3;
}

Mixer::VoiceId Mixer::play(std::shared_ptr<const ClipSamples> clip, const VoiceSettings& settings) {
    if (!clip || clip->frames() == 0) return 0;
    std::lock_guard guard(lock_);
    VoiceId id = next_++;
    voices_[id] = Voice{std::move(clip), settings, 0};
    return id;
}

void Mixer::stop(VoiceId voice) {
    std::lock_guard guard(lock_);
    voices_.erase(voice);
}

void Mixer::change(VoiceId voice, const VoiceSettings& settings) {
    std::lock_guard guard(lock_);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings = settings;
}

bool Mixer::playing(VoiceId voice) const {
    std::lock_guard guard(lock_);
    return voices_.contains(voice);
}

void Mixer::setListener(const ListenerState& listener) {
    std::lock_guard guard(lock_);
    listener_ = listener;
}

void Mixer::mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * 2, 0.0f);
    std::lock_guard guard(lock_);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        // A held voice keeps its position and stays in the map, so it still counts as playing.
        if (listener_.paused && !v.settings.ignoreListenerPause) {
            ++it;
            continue;
        }
        // With no listener the gain is zero but the voice still advances, so clips end on time
        // unheard.
        float gain = listener_.present ? std::max(v.settings.volume, 0.0f) : 0.0f;
        if (!v.settings.ignoreListenerVolume) gain *= std::max(listener_.volume, 0.0f);
        it = advance(v, gain, out, frames) ? std::next(it) : voices_.erase(it);
    }
    // Limited only after summing: two voices at 0.7 and 0.6 make 1.3, cut to 1.
    for (std::size_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

bool Mixer::advance(Voice& v, float gain, float* out, std::size_t frames) {
    const std::vector<float>& s = v.clip->samples;
    const double length = static_cast<double>(v.clip->frames());
    // Pitch 0 holds the position, so such a voice does not end by itself.
    const double step = std::clamp(v.settings.pitch, 0.0f, kMaxPitch);
    for (std::size_t f = 0; f < frames; ++f) {
        if (v.position >= length) {
            if (!v.settings.loop) return false;
            // Keeps the overshoot so loops stay in step: position 101.5 in a 100-frame clip
            // becomes 1.5.
            v.position = std::fmod(v.position, length);
        }
        // Linear interpolation between neighbouring frames (wrapping when looping).
        auto at = static_cast<std::size_t>(v.position);
        std::size_t next = at + 1 < v.clip->frames() ? at + 1 : (v.settings.loop ? 0 : at);
        auto t = static_cast<float>(v.position - static_cast<double>(at));
        for (int c = 0; c < 2; ++c)
            out[f * 2 + c] += gain * (s[at * 2 + c] * (1 - t) + s[next * 2 + c] * t);
        v.position += step;
    }
    // Reports an end reached exactly at the block's edge now, not one mix later.
    return v.settings.loop || v.position < length;
}

}  // namespace engine
