/*
 * Looks up the animation player at start and leaves the playing to a delayed call of
 * playAnimation().
 */
#include "game/widgets/animation_delay.h"

#include "engine/core/object.h"

namespace game {

void AnimationDelay::start() {
    // Replaces any reference that was loaded into the registered field.
    animation = object().getComponent<engine::Animation>();
    invoke("playAnimation", delay);
}

void AnimationDelay::playAnimation() {
    // An empty clip name is a valid setting, so it returns before need() can report a missing
    // player.
    if (animationClip.empty()) return;
    if (auto* player = need(animation, "animation")) player->play(animationClip);
}

void AnimationDelay::reflect(engine::Reflect<AnimationDelay>& r) {
    r.field("animation", &AnimationDelay::animation)
        .field("animationClip", &AnimationDelay::animationClip)
        .field("delay", &AnimationDelay::delay)
        .op("playAnimation", &AnimationDelay::playAnimation);
}

}  // namespace game
