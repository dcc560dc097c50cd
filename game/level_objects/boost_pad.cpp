/*
 * Finds the Boost at or above the entering collider, switches it on, and schedules EndBoost to
 * switch it off; boosted_ remembers which one that is.
 */
#include "game/level_objects/boost_pad.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/level_objects/boost.h"

namespace game {

namespace {
Boost* boostOf(engine::Object* o) {
    for (; o; o = o->parent())
        if (auto* boost = o->getComponent<Boost>()) return boost;
    return nullptr;
}
}  // namespace

void BoostPad::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Car")) return;
    Boost* boost = boostOf(&other.object());
    if (!boost) return;
    EndBoost();   // a second vehicle takes over the pad's one boost
    boosted_.reset(boost);
    boost->BoostEnable();
    // Drops the EndBoost still due from an earlier entry: entering again 1 s into a 1.5 s boost
    // ends it at 2.5 s, not at 1.5 s.
    cancelInvoke();
    invoke("EndBoost", seconds);
}

void BoostPad::EndBoost() {
    if (Boost* boost = boosted_.get()) boost->BoostDisable();
    boosted_.reset(nullptr);
}

void BoostPad::reflect(engine::Reflect<BoostPad>& r) { r.field("seconds", &BoostPad::seconds).op("EndBoost", &BoostPad::EndBoost); }

}  // namespace game
