/*
 * Passes tag-matched entries and exits on to the level's event bindings. It keeps no state, so
 * every matching collider fires the events again each time it crosses.
 */
#include "game/level_objects/zone_events.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace game {

void ZoneEvents::onTriggerEnter(engine::Collider& other) {
    if (other.object().compareTag(tagName)) onEnter.invoke();
}

void ZoneEvents::onTriggerExit(engine::Collider& other) {
    if (other.object().compareTag(tagName)) onExit.invoke();
}

void ZoneEvents::reflect(engine::Reflect<ZoneEvents>& r) {
    r.field("tagName", &ZoneEvents::tagName).field("onEnter", &ZoneEvents::onEnter).field("onExit", &ZoneEvents::onExit);
}

}  // namespace game
