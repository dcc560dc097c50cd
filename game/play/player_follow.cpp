/*
 * Follows the vehicle across the ground plane only: x and z are copied, while y stays the object's
 * own.
 */
#include "game/play/player_follow.h"

#include "engine/core/object.h"
#include "game/play/game_manager.h"

namespace game {

void PlayerFollow::start() {
    // Taken once, so a later change of the manager's vehicle is not followed; without a manager,
    // player keeps its earlier value.
    if (auto* gm = need(GameManagerScript, "GameManagerScript")) player = gm->vehicle;
}

void PlayerFollow::update() {
    auto* followed = need(player, "player");
    if (!followed) return;
    glm::vec3 at = followed->transform().position();
    transform().setPosition({at.x, transform().position().y, at.z});
}

void PlayerFollow::reflect(engine::Reflect<PlayerFollow>& r) {
    r.field("GameManagerScript", &PlayerFollow::GameManagerScript).field("player", &PlayerFollow::player);
}

}  // namespace game
