#include "game/game_module.h"

#include "engine/core/engine.h"
#include "engine/core/reflect.h"

namespace game {

void registerGameTypes() {}

void installGame(engine::Engine&) {}

}  // namespace game
