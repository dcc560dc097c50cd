/*
 * Opens and closes the colour dialogue and passes a swatch's colour to the vehicle that the
 * VehicleSelection currently holds. The vehicle is looked up at each click, so no reference to an
 * earlier one is kept here.
 */
#include "game/garage/change_vehicle_color.h"

#include "game/garage/vehicle_selection.h"

namespace game {

void ChangeVehicleColor::ShowChangeColorDialogue() {
    if (auto* dialogue = need(changeColorDialogue, "changeColorDialogue")) dialogue->setActive(true);
}

void ChangeVehicleColor::HideChangeColorDialogue() {
    if (auto* dialogue = need(changeColorDialogue, "changeColorDialogue")) dialogue->setActive(false);
}

void ChangeVehicleColor::ChangeColor(engine::Image* image) {
    auto* selection = need(vehicleSelection, "vehicleSelection");
    // A null swatch, a missing selection or no vehicle shown skips the repaint only; the dialogue
    // still closes below.
    if (image && selection)
        if (auto* shown = selection->Vehicle.get()) shown->ChangeColor(image->color);
    HideChangeColorDialogue();
}

void ChangeVehicleColor::reflect(engine::Reflect<ChangeVehicleColor>& r) {
    r.field("vehicleSelection", &ChangeVehicleColor::vehicleSelection)
        .field("changeColorDialogue", &ChangeVehicleColor::changeColorDialogue)
        .op("ShowChangeColorDialogue", &ChangeVehicleColor::ShowChangeColorDialogue)
        .op("HideChangeColorDialogue", &ChangeVehicleColor::HideChangeColorDialogue)
        .op("ChangeColor", &ChangeVehicleColor::ChangeColor);
}

}  // namespace game
