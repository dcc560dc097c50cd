#include "game/level_objects/level_objects_types.h"

#include "engine/core/reflect.h"

namespace game {

void registerLevelObjectsTypes() {}

}  // namespace game
