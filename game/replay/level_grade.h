// LevelGrade: a level's star thresholds, on the level's root beside its LevelManager. A
// completed run earns three stars within `threeStars` seconds, two within `twoStars`, one
// otherwise.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class LevelGrade : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "LevelGrade";

    float threeStars = 0;   // seconds
    float twoStars = 0;     // seconds

    int stars(float seconds) const;

    static void reflect(engine::Reflect<LevelGrade>& r);
};

}  // namespace game
