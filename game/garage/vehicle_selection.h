// VehicleSelection: the vehicle panel. Browses the garage one vehicle at a time with the
// arrows (buttons, or the Left and Right keys on release), buys a locked vehicle with cash
// at once, and selects an unlocked one for play: "Vehicle" = its number (index + 1).
// Return goes on to the level panel, Escape back to the main menu.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/garage/game_economy.h"
#include "game/garage/vehicle_data.h"
#include "game/garage/vehicle_detail.h"
#include "game/menus/page_keys.h"
#include "game/menus/selection_manager.h"

namespace game {

class VehicleSelection : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "VehicleSelection";

    engine::ComponentRef<SelectionManager> selectionManager;
    engine::ComponentRef<GameEconomy> gameEconomy;
    engine::ComponentRef<VehicleDetail> vehicleDetail;
    engine::ObjectRef leftButton;
    engine::ObjectRef rightButton;
    std::vector<engine::ObjectRef> Vehicles;
    engine::ComponentRef<VehicleData> Vehicle;   // the data of the vehicle shown
    int selectedVehicle = 0;

    void onEnable() override { keys_.opened(engine()); }
    void start() override;
    void update() override;

    // The arrows never leave the list: at either end they do nothing.
    void LeftArrowButton();
    void RightArrowButton();
    void UpdateUI();
    void BuyVehicle();   // only a locked vehicle, only with cash strictly above its price
    void Select();       // only an unlocked vehicle
    void Next();
    void Back();

    static void reflect(engine::Reflect<VehicleSelection>& r);

private:
    void setLeftRightButtons(int number, int min, int max);
    void show(int index);
    int lastIndex() const { return static_cast<int>(Vehicles.size()) - 1; }

    PageKeys keys_;
};

}  // namespace game
