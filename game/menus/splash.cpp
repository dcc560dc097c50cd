/*
 * Hands the scene name "Selection" to the level loader at start; the loader then waits in its own
 * routine.
 */
#include "game/menus/splash.h"

namespace game {

void Splash::start() {
    if (auto* loader = need(levelLoader, "levelLoader")) loader->LoadLevel("Selection");
}

void Splash::reflect(engine::Reflect<Splash>& r) { r.field("levelLoader", &Splash::levelLoader); }

}  // namespace game
