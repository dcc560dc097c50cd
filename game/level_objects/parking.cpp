/*
 * Combines two flags, written by the bay's zones, into one parked signal for the marker and the
 * HUD.
 */
#include "game/level_objects/parking.h"

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "game/play/ui_manager.h"

namespace game {

void Parking::CheckParking() {
    // With the front flag set and the rear still false nothing happens; the later rear entry makes
    // both true and passes.
    if (frontTriger && rearTriger) VehicleIsParked();
}

void Parking::VehicleIsParked() {
    if (auto* marker = need(parkingImage, "parkingImage")) marker->color = kParkedColor;
    // Does not depend on the marker, so progress is shown even when parkingImage is unset.
    if (auto* ui = UIManager::Instance(engine())) ui->ShowParkingProgress();
}

void Parking::reflect(engine::Reflect<Parking>& r) {
    r.field("parkingPoint", &Parking::parkingPoint)
        .field("parkingImage", &Parking::parkingImage)
        .field("frontTriger", &Parking::frontTriger)
        .field("rearTriger", &Parking::rearTriger)
        .op("CheckParking", &Parking::CheckParking)
        .op("VehicleIsParked", &Parking::VehicleIsParked);
}

}  // namespace game
