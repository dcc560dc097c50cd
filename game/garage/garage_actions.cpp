/*
 * Ties the garage's buttons and its upgrade caption to whichever vehicle the selection holds at
 * that moment. Both operations and the caption go through shown(), so they agree on the vehicle.
 */
#include "game/garage/garage_actions.h"

namespace game {

VehicleData* GarageActions::shown() {
    VehicleSelection* selection = need(vehicleSelection, "vehicleSelection");
    return selection ? selection->Vehicle.get() : nullptr;
}

std::string GarageActions::upgradesCaption(const VehicleData* shown) {
    if (!shown) return "";
    // With UpgradeNo at 1 this reads "UPGRADES 1/" followed by the maximum.
    return "UPGRADES " + std::to_string(shown->info.UpgradeNo) + "/" + std::to_string(VehicleUpgrade::kMaxUpgrades);
}

void GarageActions::update() {
    auto* text = upgradesText.get();
    if (!text) return;
    // Built anew each frame, so an upgrade or a change of vehicle appears without anyone reporting
    // it.
    std::string caption = upgradesCaption(shown());
    // The label is written only when the caption differs.
    if (text->text != caption) text->text = std::move(caption);
}

void GarageActions::UnlockShown() {
    VehicleData* vehicle = shown();
    // With no vehicle shown, the request is dropped.
    if (auto* unlock = need(vehicleUnlock, "vehicleUnlock"); unlock && vehicle) unlock->UnlockVehicle(vehicle);
}

void GarageActions::UpgradeShown() {
    VehicleData* vehicle = shown();
    if (auto* upgrade = need(vehicleUpgrade, "vehicleUpgrade"); upgrade && vehicle) upgrade->UpgradeVehicle(vehicle);
}

void GarageActions::reflect(engine::Reflect<GarageActions>& r) {
    r.field("vehicleSelection", &GarageActions::vehicleSelection)
        .field("vehicleUnlock", &GarageActions::vehicleUnlock)
        .field("vehicleUpgrade", &GarageActions::vehicleUpgrade)
        .field("upgradesText", &GarageActions::upgradesText)
        .op("UnlockShown", &GarageActions::UnlockShown)
        .op("UpgradeShown", &GarageActions::UpgradeShown);
}

}  // namespace game
