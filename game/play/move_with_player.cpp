/*
 * Copies the vehicle's position, height included, in lateUpdate, reading the manager's vehicle
 * afresh each frame so that a switch of vehicle is followed at once.
 */
#include "game/play/move_with_player.h"

#include "engine/core/object.h"
#include "game/play/game_manager.h"

namespace game {

void MoveWithPlayer::lateUpdate() {
    auto* gm = need(gameManager, "gameManager");
    if (!gm) return;
    if (auto* vehicle = gm->vehicle.get()) transform().setPosition(vehicle->transform().position());
}

void MoveWithPlayer::reflect(engine::Reflect<MoveWithPlayer>& r) {
    r.field("gameManager", &MoveWithPlayer::gameManager);
}

}  // namespace game
