// CollisionSound: a bump when the vehicle runs into something, louder the harder it hits;
// touches slower than minSpeed make no sound. The source is the scene's (an effect, so the
// sound settings switch it); without one the vehicle bumps silently.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class AudioSource;
}

namespace game {

class CollisionSound : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "CollisionSound";

    engine::ComponentRef<engine::AudioSource> source;
    float minSpeed = 1.0f;    // m/s of closing speed
    float fullSpeed = 8.0f;   // m/s at which the bump is at full volume

    void onCollisionEnter(const engine::Collision& collision) override;
    static void reflect(engine::Reflect<CollisionSound>& r);
};

}  // namespace game
