// AudioListener: the ears of the scene, usually on the main camera. Sound is heard only
// while at least one listener is enabled and active. Pause and volume belong to the
// listener as a whole (the engine's, not one component's): a paused listener holds every
// source that does not ignore the pause; its volume scales every source that does not
// ignore it.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    static constexpr const char* kTypeName = "AudioListener";

    static void setPause(Engine& engine, bool paused);
    static bool pause(Engine& engine);
    static void setVolume(Engine& engine, float volume);   // 0..1
    static float volume(Engine& engine);

    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflect<AudioListener>& r);
};

}  // namespace engine
