/*
 * Grades by inclusive limits, strictest first: with limits of 20 and 30, exactly 20 s earns three
 * stars and 30.1 s one.
 */
#include "game/replay/level_grade.h"

namespace game {

int LevelGrade::stars(float seconds) const {
    if (seconds <= threeStars) return 3;
    if (seconds <= twoStars) return 2;
    return 1;
}

void LevelGrade::reflect(engine::Reflect<LevelGrade>& r) {
    r.field("threeStars", &LevelGrade::threeStars).field("twoStars", &LevelGrade::twoStars);
}

}  // namespace game
