/*
 * Connects the click of the button on this object to the other game's store page. The listener
 * holds a ComponentRef instead of a raw pointer and checks it at each click, so a click after this
 * component is gone does nothing.
 */
#include "game/menus/new_game.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/menus/link_settings.h"

namespace game {

void NewGame::start() {
    m_Button.reset(object().getComponent<engine::Button>());
    if (auto* button = m_Button.get())
        button->onClick.addListener([self = engine::ComponentRef<NewGame>(this)] {
            if (NewGame* newGame = self.get()) newGame->ShowNewGame();
        });
}

void NewGame::ShowNewGame() { engine().openAddress(LinkSettings::of(engine()).otherGameStorePage()); }

void NewGame::reflect(engine::Reflect<NewGame>& r) {
    r.field("m_Button", &NewGame::m_Button).op("ShowNewGame", &NewGame::ShowNewGame);
}

}  // namespace game
