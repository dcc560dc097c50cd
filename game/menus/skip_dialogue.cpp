/*
 * Switches the skip panel's object on and off. CameraHandler calls ShowDialogue when the level
 * intro begins and HideDialogue when it sets the driving view, and puts its own click listener on
 * the button that skipButton carries.
 */
#include "game/menus/skip_dialogue.h"

#include "engine/core/object.h"

namespace game {

void SkipDialogue::ShowDialogue() {
    if (auto* panel = need(dialogue, "dialogue")) panel->setActive(true);
}

void SkipDialogue::HideDialogue() {
    if (auto* panel = need(dialogue, "dialogue")) panel->setActive(false);
}

void SkipDialogue::reflect(engine::Reflect<SkipDialogue>& r) {
    r.field("dialogue", &SkipDialogue::dialogue)
        .field("skipButton", &SkipDialogue::skipButton)
        .op("ShowDialogue", &SkipDialogue::ShowDialogue)
        .op("HideDialogue", &SkipDialogue::HideDialogue);
}

}  // namespace game
