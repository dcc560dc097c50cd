/*
 * Maps entering and leaving the zone to the take-over pair of MoveableCar callbacks.
 */
#include "game/level_objects/player_car_triger.h"

#include "game/level_objects/moveable_car.h"

namespace game {

void PlayerCarTriger::inRange(MoveableCar& car, bool inside) { inside ? car.PlayerCarInRange() : car.PlayerCarNotInRange(); }

}  // namespace game
