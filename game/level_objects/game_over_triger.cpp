/*
 * Raises the game manager's gameOver flag on a matching trigger entry. The tag is compared on the
 * collider's own object, so a tagged parent does not count.
 */
#include "game/level_objects/game_over_triger.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/play/game_manager.h"

namespace game {

void GameOverTriger::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("GameOver")) return;
    if (auto* gm = need(gameManager, "gameManager")) gm->gameOver = true;
}

void GameOverTriger::reflect(engine::Reflect<GameOverTriger>& r) { r.field("gameManager", &GameOverTriger::gameManager); }

}  // namespace game
