// SelectionManager: switches the pages of the menu scene (main menu, vehicle selection,
// level selection, mode selection). Before its first frame it asks the ad facade for the
// menu's banner and interstitial and opens the page the stored "State" names.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class SelectionManager : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SelectionManager";

    engine::ObjectRef mainMenu;
    engine::ObjectRef vehicleSelection;
    engine::ObjectRef levelSelection;
    engine::ObjectRef modeSelection;

    void start() override;

    void ShowMainMenu();
    void ShowVehicleSelection();
    void ShowLevelSelection();
    void ShowModeSelection() {}   // the mode dialogue opens and closes itself
    void ShowGamePlay();          // loads the level scene; the facade's ads follow at once

    static void reflect(engine::Reflect<SelectionManager>& r);

private:
    void setPage(const engine::ObjectRef& page, const char* field, bool active);
};

}  // namespace game
