// The level countdown as the HUD shows it: whole minutes ":" whole seconds, unpadded.
#pragma once
#include <string>

namespace game {

// Seconds cut toward zero to a whole number (kept inside the 32-bit range).
int wholeSeconds(float seconds);
// Seconds cut toward zero, then minutes and the remainder: 125.9 -> "2:5", -0.3 -> "0:0".
std::string formatCountdown(float seconds);

}  // namespace game
