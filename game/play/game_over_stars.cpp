/*
 * Turns a points value into a staggered reveal of up to three stars. ShowStars picks the count,
 * then sets up one delayed chime and one delayed scale tween per star; nothing here waits or runs
 * per frame.
 */
#include "game/play/game_over_stars.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace game {

void GameOverStars::ShowStars(int mValue) {
    float a = animationSpeed;
    if (mValue == 2) {
        growStar(Star1, a);
        invoke("PlaySound", 0);
        return;
    }
    // With the default 0.3, a value of 5 gives two stars: chimes at 0 and 0.3, growth starting at
    // 0.3 and 0.6. Each chime therefore leads its own star by one step.
    int stars = mValue >= 8 ? 3 : (mValue >= 4 && mValue <= 6) ? 2 : 0;
    const engine::ObjectRef* order[] = {&Star1, &Star2, &Star3};
    for (int i = 0; i < stars; ++i) {
        invoke("PlaySound", i * a);
        growStar(*order[i], (i + 1) * a);
    }
}

// ShowStars reaches this by the string "PlaySound", which is also its op name in reflect, so the
// three must be renamed together.
void GameOverStars::PlaySound() {
    if (auto* sound = need(StarSound, "StarSound")) sound->play();
}

void GameOverStars::growStar(const engine::ObjectRef& star, float delay) {
    if (auto* o = star.get()) engine::tweenScale(*o, {1, 1, 1}, animationSpeed).setDelay(delay);
}

void GameOverStars::reflect(engine::Reflect<GameOverStars>& r) {
    r.field("Star1", &GameOverStars::Star1)
        .field("Star2", &GameOverStars::Star2)
        .field("Star3", &GameOverStars::Star3)
        .field("StarSound", &GameOverStars::StarSound)
        .field("animationSpeed", &GameOverStars::animationSpeed)
        .op("ShowStars", &GameOverStars::ShowStars)
        .op("PlaySound", &GameOverStars::PlaySound);
}

}  // namespace game
