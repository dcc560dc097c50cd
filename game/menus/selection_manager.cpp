/*
 * Moves between the menu pages by switching the other page objects off and then the wanted one on.
 * At start it makes the ad requests first and then picks a page from the stored state. Later
 * changes come through the Show operations, for example when MainMenu's Next calls
 * ShowVehicleSelection, while ShowGamePlay leaves the menu by loading another scene.
 */
#include "game/menus/selection_manager.h"

#include "engine/core/engine.h"
#include "game/ads/ads.h"

namespace game {

// No facade (a menu scene opened on its own) means no ad.
void SelectionManager::start() {
    if (Ads* ads = Ads::instance(engine()).get()) {
        ads->showAdmobBannerOne();
        ads->showAdmobInterstitial();
    }
    // Only the exact text "LevelSelection" opens the level page; any other value leads to the main
    // menu.
    if (engine().prefs().getString("State", "") == "LevelSelection") ShowLevelSelection();
    else ShowMainMenu();
}

// The field name goes to need along with the reference. A page that cannot be had is passed over,
// and the caller's remaining switches still run.
void SelectionManager::setPage(const engine::ObjectRef& page, const char* field, bool active) {
    if (auto* o = need(page, field)) o->setActive(active);
}

void SelectionManager::ShowMainMenu() {
    setPage(vehicleSelection, "vehicleSelection", false);
    setPage(levelSelection, "levelSelection", false);
    setPage(mainMenu, "mainMenu", true);
}

void SelectionManager::ShowVehicleSelection() {
    setPage(mainMenu, "mainMenu", false);
    setPage(levelSelection, "levelSelection", false);
    setPage(vehicleSelection, "vehicleSelection", true);
}

void SelectionManager::ShowLevelSelection() {
    setPage(mainMenu, "mainMenu", false);
    setPage(vehicleSelection, "vehicleSelection", false);
    // Only this page switch also turns the mode selection off; the other two leave it as it is.
    setPage(modeSelection, "modeSelection", false);
    setPage(levelSelection, "levelSelection", true);
}

void SelectionManager::ShowGamePlay() {
    // The scene is requested before the facade is looked up, so the level loads with or without
    // one.
    engine().loadScene("Game Play");
    if (Ads* ads = Ads::instance(engine()).get()) {
        ads->hideAdmobBannerOne();
        ads->showAdmobInterstitial();
    }
}

void SelectionManager::reflect(engine::Reflect<SelectionManager>& r) {
    r.field("mainMenu", &SelectionManager::mainMenu)
        .field("vehicleSelection", &SelectionManager::vehicleSelection)
        .field("levelSelection", &SelectionManager::levelSelection)
        .field("modeSelection", &SelectionManager::modeSelection)
        .op("ShowMainMenu", &SelectionManager::ShowMainMenu)
        .op("ShowVehicleSelection", &SelectionManager::ShowVehicleSelection)
        .op("ShowLevelSelection", &SelectionManager::ShowLevelSelection)
        .op("ShowModeSelection", &SelectionManager::ShowModeSelection)
        .op("ShowGamePlay", &SelectionManager::ShowGamePlay);
}

}  // namespace game
