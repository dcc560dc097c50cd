/*
 * Connects a Mixer to the default SDL output: open() starts the audio subsystem and a device whose
 * callback fills each buffer from the mixer, and close() undoes both. SDL keeps a bare pointer to
 * the mixer, so it must outlive the open device.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/mixer.h"

namespace engine {

namespace {

// A stereo float frame takes 8 bytes, so an 8192-byte buffer asks for 1024 frames.
void pull(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / (2 * sizeof(float)));
}

}  // namespace

bool AudioDevice::open(Mixer& mixer, std::string& error) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = pull;
    want.userdata = &mixer;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (device_ == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused; without this the callback would not run.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
