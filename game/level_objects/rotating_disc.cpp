/*
 * Lets a disc carry the player's vehicle: Rotate() takes the controller out of action and attaches
 * its object to the disc, and Stop() enables the controller again.
 */
#include "game/level_objects/rotating_disc.h"

#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/vehicle/car_controller.h"
#include "game/play/game_manager.h"

namespace game {

engine::Behaviour* RotatingDisc::playerController() {
    auto* gm = need(gameManager, "gameManager");
    return gm ? need(gm->playerCarController, "gameManager.playerCarController") : nullptr;
}

void RotatingDisc::Rotate() {
    auto* controller = playerController();
    // Without a controller the clip is not played either.
    if (!controller) return;
    controller->setEnabled(false);
    // Attached before the clip starts, so the vehicle follows the disc from the beginning.
    controller->object().setParent(&object(), true);
    if (auto* a = need(animation, "animation")) a->play(kClip);
}

void RotatingDisc::Stop() {
    if (auto* controller = playerController()) controller->setEnabled(true);
}

void RotatingDisc::reflect(engine::Reflect<RotatingDisc>& r) {
    r.field("gameManager", &RotatingDisc::gameManager)
        .field("animation", &RotatingDisc::animation)
        .op("Rotate", &RotatingDisc::Rotate)
        .op("Stop", &RotatingDisc::Stop);
}

}  // namespace game
