/*
 * Records in reason why the run is failing, taking the words from the FailCause on the object hit
 * or entered, or else a fixed phrase.
 */
#include "game/level_objects/fail_reasons.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/level_objects/fail_cause.h"

namespace game {

std::string failCauseOf(const engine::Object& cause, const char* fallback) {
    const auto* words = cause.getComponent<FailCause>();
    // An empty reason counts as none. fallback must not be null, as it becomes a std::string.
    return words && !words->reason.empty() ? words->reason : fallback;
}

void FailReasons::onCollisionEnter(const engine::Collision& collision) {
    engine::Object* hit = collision.gameObject;
    if (!reason.empty() || !hit || !hit->compareTag("Hurdle")) return;
    reason = failCauseOf(*hit, kHazard);
}

void FailReasons::onTriggerEnter(engine::Collider& other) {
    // Unlike a collision, this replaces a reason already set.
    if (other.object().compareTag("GameOver")) reason = failCauseOf(other.object(), kLeftCourse);
}

void FailReasons::reflect(engine::Reflect<FailReasons>& r) { r.field("reason", &FailReasons::reason); }

}  // namespace game
