/*
 * Keeps voices moving with the frames when no device pulls the mix, and holds the listener paused
 * during a suspension.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) {
    if (!engine.headless()) audioOutput(engine).openDevice(engine.log());
}

void AudioSystem::suspensionChanged(Engine& engine, bool suspended) {
    if (suspended) pausedBeforeSuspension_ = AudioListener::pause(engine);
    AudioListener::setPause(engine, suspended || pausedBeforeSuspension_);
}

void AudioSystem::animate(Engine& engine) {
    AudioOutput& out = audioOutput(engine);
    if (out.deviceOpen()) return;
    // The fraction is carried over so rounding does not build up: at 44100 Hz, 1/144 s owes 306.25
    // frames, of which 306 are mixed and 0.25 stays.
    owed_ += engine.time().unscaledDeltaTime * kMixRate;
    auto frames = static_cast<std::size_t>(owed_);
    owed_ -= static_cast<double>(frames);
    scratch_.resize(frames * 2);
    out.mixer().mix(scratch_.data(), frames);
}

}  // namespace engine
