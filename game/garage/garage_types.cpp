#include "game/garage/garage_types.h"

#include "engine/core/reflect.h"

namespace game {

void registerGarageTypes() {}

}  // namespace game
