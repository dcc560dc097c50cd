#include "game/garage/garage_types.h"

#include "engine/core/reflect.h"
#include "game/garage/game_economy.h"

namespace game {

void registerGarageTypes() { engine::registry().add<GameEconomy>(); }

}  // namespace game
