// FailReasons: remembers, on a vehicle, what is failing the level, for the result panel:
// the first hazard it hits (a collision with a "Hurdle") or a fail zone it enters (a
// "GameOver" trigger, which fails at once and so has the last word). A hazard or zone says
// it in its FailCause; without one the words are plain.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class FailReasons : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "FailReasons";
    static constexpr const char* kHazard = "Hit a hazard";
    static constexpr const char* kLeftCourse = "Left the course";

    std::string reason;   // empty while nothing has failed the run

    void onCollisionEnter(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;
    static void reflect(engine::Reflect<FailReasons>& r);
};

// The FailCause words of `cause`, else `fallback`.
std::string failCauseOf(const engine::Object& cause, const char* fallback);

}  // namespace game
