/*
 * Gives a released Return key and the bound Next operation one path: the loading panel, if set, is
 * shown, then the selection manager swaps the pages. PageKeys ignores a release in the frame the
 * page was enabled.
 */
#include "game/menus/main_menu.h"

#include "engine/core/engine.h"

namespace game {

void MainMenu::update() {
    if (keys_.released(engine(), engine::KeyCode::Return)) Next();
}

void MainMenu::Next() {
    if (auto* panel = loading.get()) panel->setActive(true);
    if (auto* manager = need(selectionManager, "selectionManager")) manager->ShowVehicleSelection();
}

void MainMenu::reflect(engine::Reflect<MainMenu>& r) {
    r.field("selectionManager", &MainMenu::selectionManager)
        .field("loading", &MainMenu::loading)
        .op("Next", &MainMenu::Next)
        .op("Back", &MainMenu::Back)
        .op("MoreApps", &MainMenu::MoreApps)
        .op("RateUs", &MainMenu::RateUs);
}

}  // namespace game
