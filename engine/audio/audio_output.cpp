/*
 * Keeps the listener state on the game's side and hands the mixer a full copy after each change,
 * so the audio thread reads the mixer's copy under its lock and not these fields.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/paths.h"

namespace engine {

namespace {

std::filesystem::path assetDirOf(const Engine& engine) {
    std::error_code ec;
    if (std::filesystem::is_directory(engine.dataDir(), ec)) return engine.dataDir();
    // A successful read_symlink clears `ec`, so an error left by is_directory does not count here.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return resolveDataDir(std::nullopt, ec ? std::filesystem::path() : exe);
}

}  // namespace

AudioOutput& audioOutput(Engine& engine) {
    AudioOutput& out = engine.global<AudioOutput>();
    // Done on first use; a folder already set is kept.
    if (out.clips().assetDir().empty()) out.clips().setAssetDir(assetDirOf(engine));
    return out;
}

// Gives the mixer the starting state, no listener, before any voice can play.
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
