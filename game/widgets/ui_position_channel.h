// The local position of a UI element as tweens see it: a UI element is placed by its
// rectangle's anchored position (x, y), a scene object by its transform's local position.
#pragma once
#include "engine/tween/tween_channel.h"

namespace game {

const engine::TweenChannel& uiPositionChannel();

}  // namespace game
