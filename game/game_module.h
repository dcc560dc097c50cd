// The game's component types and per-engine set-up.
#pragma once

namespace engine {
class Engine;
}

namespace game {

void registerGameTypes();                 // every game behaviour, by its class name
void installGame(engine::Engine& engine);   // engine systems the game needs

}  // namespace game
