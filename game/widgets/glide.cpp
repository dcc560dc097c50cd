/*
 * The step depends on the whole distance, not on what is left, so the speed is constant: from 0 to
 * 200 at rate 2, a dt of 0.1 adds 40.
 */
#include "game/widgets/glide.h"

#include <algorithm>

namespace game {

bool glideArrived(float& current, float initial, float desired, float rate, float dt) {
    if (current == desired) return true;
    if (desired > initial) current = std::min(desired, current + rate * dt * (desired - initial));
    else current = std::max(desired, current - rate * dt * (initial - desired));
    // The step that lands on desired still returns false; the next call reports the arrival.
    return false;
}

}  // namespace game
