/*
 * Plays the opening clip when a body collider enters the trigger and the closing clip when one
 * leaves, with isOpen keeping either from being asked for twice in a row.
 */
#include "game/level_objects/barrier.h"

#include "engine/core/object.h"
#include "engine/anim/animation.h"
#include "engine/physics/collider.h"

namespace game {

namespace {
bool isBody(const engine::Collider& c) { return c.object().compareTag("Body Collider"); }
}  // namespace

void Barrier::start() { animation.reset(object().getComponent<engine::Animation>()); }

void Barrier::onTriggerEnter(engine::Collider& other) {
    if (isBody(other) && !isOpen) swing(kOpenClip, true);
}

void Barrier::onTriggerExit(engine::Collider& other) {
    if (isBody(other) && isOpen) swing(kCloseClip, false);
}

void Barrier::swing(const char* clip, bool open) {
    if (auto* a = need(animation, "animation")) a->play(clip);
    // Set even when there is no animation to play, so isOpen follows the trigger and not the clip.
    isOpen = open;
}

void Barrier::reflect(engine::Reflect<Barrier>& r) {
    r.field("isOpen", &Barrier::isOpen).field("animation", &Barrier::animation);
}

}  // namespace game
