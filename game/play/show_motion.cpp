/*
 * Hands a trigger entry over to the time manager, which does the slowing; colliders whose object
 * lacks the "Car" tag are ignored.
 */
#include "game/play/show_motion.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/play/time_manager.h"

namespace game {

void ShowMotion::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Car")) return;
    if (auto* slowMotion = need(timeManager, "timeManager")) slowMotion->DoSlowMotion();
}

void ShowMotion::reflect(engine::Reflect<ShowMotion>& r) { r.field("timeManager", &ShowMotion::timeManager); }

}  // namespace game
