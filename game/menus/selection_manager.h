// SelectionManager: switches the pages of the menu scene (main menu, vehicle selection,
// level selection, mode selection).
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

    void ShowMainMenu();
    void ShowLevelSelection();

    static void reflect(engine::Reflect<SelectionManager>& r);

private:
    void setPage(const engine::ObjectRef& page, const char* field, bool active);
};

}  // namespace game
