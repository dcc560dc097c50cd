/*
 * Compares an entering object's tag with tagName and leaves the reaction to the subclass's
 * touched().
 */
#include "game/level_objects/tagged_volume.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace game {

void TaggedVolume::onTriggerEnter(engine::Collider& other) {
    if (other.object().compareTag(tagName)) touched();
}

}  // namespace game
