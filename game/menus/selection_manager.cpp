#include "game/menus/selection_manager.h"

namespace game {

void SelectionManager::setPage(const engine::ObjectRef& page, const char* field, bool active) {
    if (auto* o = need(page, field)) o->setActive(active);
}

void SelectionManager::ShowMainMenu() {
    setPage(vehicleSelection, "vehicleSelection", false);
    setPage(levelSelection, "levelSelection", false);
    setPage(mainMenu, "mainMenu", true);
}

void SelectionManager::ShowLevelSelection() {
    setPage(mainMenu, "mainMenu", false);
    setPage(vehicleSelection, "vehicleSelection", false);
    setPage(modeSelection, "modeSelection", false);
    setPage(levelSelection, "levelSelection", true);
}

void SelectionManager::reflect(engine::Reflect<SelectionManager>& r) {
    r.field("mainMenu", &SelectionManager::mainMenu)
        .field("vehicleSelection", &SelectionManager::vehicleSelection)
        .field("levelSelection", &SelectionManager::levelSelection)
        .field("modeSelection", &SelectionManager::modeSelection)
        .op("ShowMainMenu", &SelectionManager::ShowMainMenu)
        .op("ShowLevelSelection", &SelectionManager::ShowLevelSelection);
}

}  // namespace game
