// The step the gliding number labels share: each second the number covers `rate` times
// the whole distance from `initial` to `desired`, never overshooting.
#pragma once

namespace game {

// Moves `current` one step; true (and no move) when it already equals `desired`.
bool glideArrived(float& current, float initial, float desired, float rate, float dt);

}  // namespace game
