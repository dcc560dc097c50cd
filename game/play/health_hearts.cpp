/*
 * Redraws the heart row from the running level's two health numbers every frame, keeping no copy
 * of them, so a change in health or level shows on the next update.
 */
#include "game/play/health_hearts.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/play/game_manager.h"
#include "game/play/level_manager.h"

namespace game {

void HealthHearts::update() {
    auto* gm = need(gameManager, "gameManager");
    LevelManager* level = gm ? gm->levelManager.get() : nullptr;
    if (!level) return;
    int index = 0;
    for (const auto& child : object().children()) {
        // With full health 3 and current health 2, children 0 and 1 are full-coloured, child 2 is
        // dimmed and child 3 onward is switched off.
        child->setActive(index < level->playerTotalHealth);
        if (auto* heart = child->getComponent<engine::Image>())
            heart->color = index < level->playerCurrentHealth ? fullColor : lostColor;
        ++index;
    }
}

void HealthHearts::reflect(engine::Reflect<HealthHearts>& r) {
    r.field("gameManager", &HealthHearts::gameManager)
        .field("fullColor", &HealthHearts::fullColor)
        .field("lostColor", &HealthHearts::lostColor);
}

}  // namespace game
