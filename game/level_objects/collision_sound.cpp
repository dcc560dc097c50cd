/*
 * Plays the bump source on a collision, with its volume set from the closing speed.
 */
#include "game/level_objects/collision_sound.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"

namespace game {

void CollisionSound::onCollisionEnter(const engine::Collision& collision) {
    float closing = glm::length(collision.relativeVelocity);
    if (closing < minSpeed) return;
    auto* bump = source.get();
    if (!bump) return;
    // At the default speeds 4 m/s gives 0.5, 1 m/s gives 0.125, raised to 0.2, and 12 m/s is held
    // at 1.
    bump->volume = std::clamp(closing / std::max(fullSpeed, minSpeed), 0.2f, 1.0f);
    bump->play();
}

void CollisionSound::reflect(engine::Reflect<CollisionSound>& r) {
    r.field("source", &CollisionSound::source)
        .field("minSpeed", &CollisionSound::minSpeed)
        .field("fullSpeed", &CollisionSound::fullSpeed);
}

}  // namespace game
