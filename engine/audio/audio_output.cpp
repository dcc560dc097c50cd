#include "engine/audio/audio_output.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

AudioOutput::AudioOutput() { pushListener(); }

bool AudioOutput::openDevice(Log& log) {
    if (device_.isOpen()) return true;
    std::string error;
    if (device_.open(mixer_, error)) return true;
    log.write("Audio: no output device (" + error + "); running silent");
    return false;
}

void AudioOutput::listenerEnabled(bool enabled) {
    listeners_ = std::max(0, listeners_ + (enabled ? 1 : -1));
    pushListener();
}

void AudioOutput::setPaused(bool paused) {
    paused_ = paused;
    pushListener();
}

void AudioOutput::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    pushListener();
}

void AudioOutput::pushListener() { mixer_.setListener({listeners_ > 0, paused_, volume_}); }

}  // namespace engine
