#include "game/controls/controls_types.h"

#include "engine/core/reflect.h"
#include "game/controls/sounds.h"
#include "game/controls/steering.h"

namespace game {

void registerControlsTypes() {
    engine::registry().add<Sounds>();
    engine::registry().add<Steering>();
}

}  // namespace game
