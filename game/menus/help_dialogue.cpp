/*
 * Opens the help dialogue at start only if the stored "Level" is 1; with none stored it reads 0
 * and stays closed.
 */
#include "game/menus/help_dialogue.h"

#include "engine/core/engine.h"
#include "game/menus/dialogue.h"

namespace game {

void HelpDialogue::start() {
    if (engine().prefs().getInt("Level", 0) == 1) openDialogue(*this, dialogue, "dialogue");
}

void HelpDialogue::reflect(engine::Reflect<HelpDialogue>& r) { r.field("dialogue", &HelpDialogue::dialogue); }

}  // namespace game
