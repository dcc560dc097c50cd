#include "game/play/play_types.h"

#include "engine/core/reflect.h"

namespace game {

void registerPlayTypes() {}

}  // namespace game
