/*
 * Hands the light's movement to a looping tween, so the component needs no update().
 */
#include "game/level_objects/light_move.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace game {

void LightMove::start() {
    engine::tweenLocalPosition(object(), engine::TweenAxis::X, kSweepX, kSweepSeconds).setLoopPingPong();
}

}  // namespace game
