/*
 * Plays the up clip when a collider tagged "Car" enters; the down clip has no trigger here and is
 * played through the ElivatorDown operation.
 */
#include "game/level_objects/elivator.h"

#include "engine/core/object.h"
#include "engine/anim/animation.h"
#include "engine/physics/collider.h"

namespace game {

void Elivator::onTriggerEnter(engine::Collider& other) {
    // No raised state is kept, so each further car collider asks for the clip again.
    if (other.object().compareTag("Car")) ElivatorUp();
}

void Elivator::ElivatorUp() {
    if (auto* a = need(animation, "animation")) a->play(kUpClip);
}

void Elivator::ElivatorDown() {
    if (auto* a = need(animation, "animation")) a->play(kDownClip);
}

void Elivator::reflect(engine::Reflect<Elivator>& r) {
    r.field("animation", &Elivator::animation)
        .op("ElivatorUp", &Elivator::ElivatorUp)
        .op("ElivatorDown", &Elivator::ElivatorDown);
}

}  // namespace game
