/*
 * Maps entering and leaving the zone to the hand-back pair of MoveableCar callbacks.
 */
#include "game/level_objects/moveable_car_triger.h"

#include "game/level_objects/moveable_car.h"

namespace game {

void MoveableCarTriger::inRange(MoveableCar& car, bool inside) { inside ? car.MoveableCarInRange() : car.MoveableCarNotInRange(); }

}  // namespace game
