/*
 * Polls Escape each frame and opens the exit dialogue through openDialogue, so an object without a
 * Dialogue component is still switched on, only without its transition.
 */
#include "game/menus/exit_game.h"

#include "engine/core/engine.h"
#include "game/menus/dialogue.h"

namespace game {

void ExitGame::update() {
    if (keys_.pressed(engine(), engine::KeyCode::Escape)) ShowExitDialogue();
}

void ExitGame::ShowExitDialogue() { openDialogue(*this, ExitDialogue, "ExitDialogue"); }

void ExitGame::Exit() { engine().quit(); }

void ExitGame::reflect(engine::Reflect<ExitGame>& r) {
    r.field("ExitDialogue", &ExitGame::ExitDialogue)
        .op("ShowExitDialogue", &ExitGame::ShowExitDialogue)
        .op("Exit", &ExitGame::Exit);
}

}  // namespace game
