// Registers the driving aids' types: the parking sensors, the reversing guide lines and
// the settings' switches.
#pragma once

namespace game {

void registerAidsTypes();

}  // namespace game
