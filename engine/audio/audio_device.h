// AudioDevice: the SDL audio output. Its callback pulls from a Mixer. Opening may fail
// (no sound card, ALSA missing): the game then runs silent.
#pragma once
#include <string>

#include <SDL.h>

namespace engine {

class Mixer;

class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice() { close(); }
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool open(Mixer& mixer, std::string& error);   // starts playing
    void close();
    bool isOpen() const { return device_ != 0; }

private:
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace engine
