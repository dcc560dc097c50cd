#include "game/play/countdown.h"

#include <algorithm>
#include <cmath>

namespace game {

// Clamped so that absurd level data cannot overflow the conversion.
int wholeSeconds(float seconds) { return static_cast<int>(std::clamp(std::trunc(seconds), -2.0e9f, 2.0e9f)); }

std::string formatCountdown(float seconds) {
    int whole = wholeSeconds(seconds);
    return std::to_string(whole / 60) + ":" + std::to_string(whole % 60);
}

}  // namespace game
