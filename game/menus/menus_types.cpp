#include "game/menus/menus_types.h"

#include "engine/core/reflect.h"

namespace game {

void registerMenusTypes() {}

}  // namespace game
