// EngineSound: the engine hum of the car being driven, on the scene's looping engine
// source (a background sound, so the sound settings switch it): its pitch rises with the
// speed and its volume with the throttle. Quiet once the level's outcome is decided.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class AudioSource;
}

namespace game {

class GameManager;

class EngineSound : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "EngineSound";

    engine::ComponentRef<GameManager> gameManager;
    engine::ComponentRef<engine::AudioSource> source;
    float idlePitch = 0.7f;
    float topPitch = 1.9f;      // at the car's top speed
    float idleVolume = 0.2f;
    float fullVolume = 0.6f;    // at full throttle

    static float pitchAt(float speedKmh, float topSpeedKmh, float idle, float top);

    void update() override;
    static void reflect(engine::Reflect<EngineSound>& r);
};

}  // namespace game
