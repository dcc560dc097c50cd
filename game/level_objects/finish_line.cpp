/*
 * Turns a tagged trigger entry into a finished level by hiding the vehicle and raising a flag on
 * the game manager.
 */
#include "game/level_objects/finish_line.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/play/game_manager.h"

namespace game {

void FinishLine::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    engine::Object& crossing = other.object();
    (crossing.parent() ? *crossing.parent() : crossing).setActive(false);
    // The vehicle is hidden before this check, so it disappears even without a game manager.
    if (auto* gm = need(gameManager, "gameManager")) gm->levelComplete = true;
}

void FinishLine::reflect(engine::Reflect<FinishLine>& r) { r.field("gameManager", &FinishLine::gameManager); }

}  // namespace game
