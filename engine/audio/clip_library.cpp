/*
 * Turns sound names into samples the mixer can play. get() looks in the cache first, then resolves
 * the name to a file, decodes it and converts it, and stores the outcome under the name. Samples
 * are shared, so a voice can keep playing a clip whose entry has been replaced.
 */
#include "engine/audio/clip_library.h"

#include <SDL.h>

#include "engine/core/data_files.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Converts decoded WAV data to interleaved stereo float at the mixer's rate.
std::shared_ptr<ClipSamples> convert(const SDL_AudioSpec& format, const Uint8* data, Uint32 bytes, std::string& error) {
    SDL_AudioStream* stream = SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, 2, kMixRate);
    if (!stream) {
        error = SDL_GetError();
        return nullptr;
    }
    auto clip = std::make_shared<ClipSamples>();
    // The flush pushes out the tail the resampler still holds; without it the end of the sound
    // would be missing.
    if (SDL_AudioStreamPut(stream, data, static_cast<int>(bytes)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
        clip->samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
        int got = SDL_AudioStreamGet(stream, clip->samples.data(), static_cast<int>(clip->samples.size() * sizeof(float)));
        clip->samples.resize(got > 0 ? static_cast<std::size_t>(got) / sizeof(float) : 0);
        // Drops an unpaired last float, as 7 become 6, so the samples are whole stereo frames.
        clip->samples.resize(clip->samples.size() / 2 * 2);
    } else {
        error = SDL_GetError();
        clip.reset();
    }
    SDL_FreeAudioStream(stream);
    return clip;
}

}  // namespace

std::filesystem::path ClipLibrary::pathOf(const std::string& name, std::string& problem) const {
    std::filesystem::path relative(name);
    // "voices/hi.wav" is used as it stands. A dot inside a plain name also counts as an extension,
    // so "step.1" gets neither the folder nor ".wav".
    std::string inAssets = relative.has_extension() ? name : "sounds/" + name + ".wav";
    return assetFile(assetDir_, inAssets, problem);
}

std::shared_ptr<const ClipSamples> ClipLibrary::get(const std::string& name, Log& log) {
    // A stored null is a hit too, so a failed name is not tried again; put() can still replace it.
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    std::string error;
    std::filesystem::path file = pathOf(name, error);
    std::shared_ptr<const ClipSamples> clip = file.empty() ? nullptr : loadWav(file, error);
    if (!clip) log.write("Sound '" + name + "' cannot be played: " + error);
    clips_[name] = clip;   // also a failure, so it is reported once
    return clip;
}

void ClipLibrary::put(const std::string& name, std::shared_ptr<const ClipSamples> clip) { clips_[name] = std::move(clip); }

std::shared_ptr<const ClipSamples> loadWav(const std::filesystem::path& file, std::string& error) {
    std::string wav;
    if (!readDataFile(file, kMaxWavBytes, wav, error)) {
        error = file.string() + ": " + error;
        return nullptr;
    }
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    // The 1 has SDL close the memory reader even on failure. The reader does not copy `wav`, which
    // must live until this call returns.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &format, &data, &bytes)) {
        error = file.string() + ": " + SDL_GetError();
        return nullptr;
    }
    std::shared_ptr<ClipSamples> clip = convert(format, data, bytes, error);
    SDL_FreeWAV(data);
    // A file that decodes to nothing counts as a failure, so callers get either null or at least
    // one frame.
    if (clip && clip->frames() == 0) {
        error = file.string() + ": no samples";
        return nullptr;
    }
    if (!clip) error = file.string() + ": " + error;
    return clip;
}

}  // namespace engine
