// ClipLibrary: loads WAV assets (from the asset folder it is given) into the mixer's format (44.1 kHz stereo float) and keeps
// them by name. A sound that cannot be loaded is reported once and plays as nothing.
#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/mixer.h"

namespace engine {

class Log;

class ClipLibrary {
public:
    void setAssetDir(std::filesystem::path dir) { assetDir_ = std::move(dir); }
    const std::filesystem::path& assetDir() const { return assetDir_; }

    std::shared_ptr<const ClipSamples> get(const std::string& name, Log& log);   // null: none
    void put(const std::string& name, std::shared_ptr<const ClipSamples> clip);   // made in code
    // The file a clip name means inside the asset folder ("horn" is sounds/horn.wav); empty
    // with `problem` set when there is none there.
    std::filesystem::path pathOf(const std::string& name, std::string& problem) const;

private:
    std::filesystem::path assetDir_;
    std::map<std::string, std::shared_ptr<const ClipSamples>, std::less<>> clips_;
};

// Decodes a WAV file (of at most kMaxWavBytes) to the mixer's format; null with `error` set
// when it cannot.
constexpr std::size_t kMaxWavBytes = std::size_t{64} << 20;
std::shared_ptr<const ClipSamples> loadWav(const std::filesystem::path& file, std::string& error);

}  // namespace engine
