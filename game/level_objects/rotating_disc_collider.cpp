/*
 * Turns the linked disc when a "Car" collider enters; other tags are ignored, and without a
 * rotatingDisc nothing turns.
 */
#include "game/level_objects/rotating_disc_collider.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace game {

void RotatingDiscCollider::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Car")) return;
    if (auto* disc = need(rotatingDisc, "rotatingDisc")) disc->Rotate();
}

}  // namespace game
