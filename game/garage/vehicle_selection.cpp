/*
 * Runs the vehicle panel around one index, selectedVehicle. The arrows and start() go through
 * show(), which changes the index, the visible object and the Vehicle reference together and then
 * redraws the panel. Buying and selecting act on Vehicle, so these three must stay in step. Keys
 * and buttons share the same methods.
 */
#include "game/garage/vehicle_selection.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace game {

namespace {
void setShown(const engine::ObjectRef& object, bool shown) {
    if (auto* o = object.get()) o->setActive(shown);
}
}  // namespace

void VehicleSelection::start() {
    if (Vehicles.empty()) {
        engine().log().write("VehicleSelection on '" + object().path() + "' has no Vehicles");
        return;
    }
    // A scene-set start outside the list would show nothing and select nothing.
    selectedVehicle = std::clamp(selectedVehicle, 0, lastIndex());
    show(selectedVehicle);
}

void VehicleSelection::update() {
    using engine::KeyCode;
    // Four separate tests, not a chain: Left and Right released in the same frame both act, in
    // this order.
    if (keys_.released(engine(), KeyCode::Left)) LeftArrowButton();
    if (keys_.released(engine(), KeyCode::Right)) RightArrowButton();
    if (keys_.released(engine(), KeyCode::Return)) Next();
    if (keys_.released(engine(), KeyCode::Escape)) Back();
}

// Shows Vehicles[index] alone, takes its data and refreshes the panel.
void VehicleSelection::show(int index) {
    // The index must be within Vehicles, as it is used unchecked below; start() and the arrows see
    // to that before calling.
    selectedVehicle = index;
    for (const auto& v : Vehicles) setShown(v, false);
    engine::Object* shown = Vehicles[index].get();
    if (shown) shown->setActive(true);
    // An empty slot or an object without VehicleData leaves Vehicle null, so buying and selecting
    // then do nothing.
    Vehicle = shown ? shown->getComponent<VehicleData>() : nullptr;
    UpdateUI();
}

void VehicleSelection::LeftArrowButton() {
    // The upper test matters because selectedVehicle is also a reflected field and may be set from
    // outside to an index beyond the list.
    if (selectedVehicle > 0 && selectedVehicle <= lastIndex()) show(selectedVehicle - 1);
}

void VehicleSelection::RightArrowButton() {
    if (selectedVehicle >= 0 && selectedVehicle < lastIndex()) show(selectedVehicle + 1);
}

// Both arrows in the middle, one at each end; none in a garage of one vehicle.
void VehicleSelection::setLeftRightButtons(int number, int min, int max) {
    if (number != min && number != max) {
        setShown(rightButton, true);
        setShown(leftButton, true);
    }
    // Not an else of the test below: with one vehicle, number, min and max are all 0, both blocks
    // run and both arrows end up hidden. With four vehicles and number 0, the left arrow is hidden
    // and the right one shown, since 3 > 0.
    if (number == min) {
        setShown(leftButton, false);
        setShown(rightButton, max > min);
    }
    if (number == max) {
        setShown(rightButton, false);
        setShown(leftButton, max > min);
    }
}

void VehicleSelection::UpdateUI() {
    // An empty list gives a last index of -1; with index 0 the min case then hides both arrows.
    setLeftRightButtons(selectedVehicle, 0, lastIndex());
    if (auto* detail = need(vehicleDetail, "vehicleDetail")) detail->UpdateUI(Vehicle.get());
}

void VehicleSelection::BuyVehicle() {
    VehicleData* data = Vehicle.get();
    GameEconomy* economy = need(gameEconomy, "gameEconomy");
    // The checks come before any change, so a refused purchase takes no cash. A price of 500 is
    // refused at 500 cash and accepted at 501.
    if (!data || !economy || !data->info.VehicleLocked || data->info.Price >= economy->Earning) return;
    economy->SubtractEarning(data->info.Price);
    data->UnlockVehicle();
    // Redraws now, since the lock overlay, the buy button and the cash they depend on have just
    // changed.
    UpdateUI();
}

void VehicleSelection::Select() {
    VehicleData* data = Vehicle.get();
    if (!data || data->info.VehicleLocked) return;
    // Stored before Next() leaves the panel, and counted from 1: index 2 is written as 3.
    engine().prefs().setInt("Vehicle", selectedVehicle + 1);
    Next();
}

void VehicleSelection::Next() {
    // Moves on without storing a choice; Select() is what writes "Vehicle".
    if (auto* manager = need(selectionManager, "selectionManager")) manager->ShowLevelSelection();
}

void VehicleSelection::Back() {
    if (auto* manager = need(selectionManager, "selectionManager")) manager->ShowMainMenu();
}

void VehicleSelection::reflect(engine::Reflect<VehicleSelection>& r) {
    r.field("selectionManager", &VehicleSelection::selectionManager)
        .field("gameEconomy", &VehicleSelection::gameEconomy)
        .field("vehicleDetail", &VehicleSelection::vehicleDetail)
        .field("leftButton", &VehicleSelection::leftButton)
        .field("rightButton", &VehicleSelection::rightButton)
        .field("Vehicles", &VehicleSelection::Vehicles)
        .field("Vehicle", &VehicleSelection::Vehicle)
        .field("selectedVehicle", &VehicleSelection::selectedVehicle)
        .op("LeftArrowButton", &VehicleSelection::LeftArrowButton)
        .op("RightArrowButton", &VehicleSelection::RightArrowButton)
        .op("UpdateUI", &VehicleSelection::UpdateUI)
        .op("BuyVehicle", &VehicleSelection::BuyVehicle)
        .op("Select", &VehicleSelection::Select)
        .op("Next", &VehicleSelection::Next)
        .op("Back", &VehicleSelection::Back);
}

}  // namespace game
