/*
 * Picks the countdown label's colour anew each frame from the time left; the scene's colour is
 * saved in awake, before update first overwrites it.
 */
#include "game/play/countdown_tint.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/play/game_manager.h"

namespace game {

void CountdownTint::awake() {
    if (auto* label = timeText.get()) normalColor_ = label->color;
}

void CountdownTint::update() {
    auto* gm = need(gameManager, "gameManager");
    auto* label = need(timeText, "timeText");
    // The limit itself still counts as normal: with warnBelow 10, 10.0 keeps the scene's colour
    // and 9.9 warns.
    if (gm && label) label->color = gm->time < warnBelow ? warnColor : normalColor_;
}

void CountdownTint::reflect(engine::Reflect<CountdownTint>& r) {
    r.field("gameManager", &CountdownTint::gameManager)
        .field("timeText", &CountdownTint::timeText)
        .field("warnBelow", &CountdownTint::warnBelow)
        .field("warnColor", &CountdownTint::warnColor);
}

}  // namespace game
