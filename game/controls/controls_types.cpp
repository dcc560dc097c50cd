#include "game/controls/controls_types.h"

#include "engine/core/reflect.h"
#include "game/controls/sounds.h"

namespace game {

void registerControlsTypes() { engine::registry().add<Sounds>(); }

}  // namespace game
