/*
 * Sells a vehicle in two steps. UnlockVehicle() checks the cash, opens the confirmation and
 * remembers the vehicle in vData; UnlockVehicleConfirmed() takes it from there, checks again and
 * pays. Time passes between the two, so the second step does not rely on the first one's checks.
 */
#include "game/garage/vehicle_unlock.h"

#include "engine/core/engine.h"
#include "game/garage/funds_check.h"
#include "game/garage/vehicle_selection.h"
#include "game/menus/dialogue.h"

namespace game {

void VehicleUnlock::UnlockVehicle(VehicleData* vehicleData) {
    if (!vehicleData || !vehicleData->info.VehicleLocked) return;
    // This early check reads the stored "Cash" value; the payment itself goes through the
    // GameEconomy.
    if (engine().prefs().getInt("Cash", 0) < vehicleData->info.Price) {
        openDialogue(*this, InsufficentCashDialogue, "InsufficentCashDialogue");
        return;
    }
    openDialogue(*this, UnlockVehicleConfirmationDialogue, "UnlockVehicleConfirmationDialogue");
    vData = vehicleData;
}

void VehicleUnlock::UnlockVehicleConfirmed() {
    VehicleData* data = vData.get();
    if (!data || !data->info.VehicleLocked) return;
    auto* economy = economyCovering(*this, kTypeName, &GameEconomy::Earning, data->info.Price, InsufficentCashDialogue,
                                    "InsufficentCashDialogue");
    if (!economy) return;
    // Cleared before the purchase, so a second confirmation finds no vehicle and stops at the null
    // check above.
    vData = nullptr;
    data->UnlockVehicle();
    economy->SubtractEarning(data->info.Price);
    // Without a VehicleSelection on this object the purchase still stands, just without a redraw.
    if (auto* selection = object().getComponent<VehicleSelection>()) selection->UpdateUI();
}

void VehicleUnlock::reflect(engine::Reflect<VehicleUnlock>& r) {
    r.field("InsufficentCashDialogue", &VehicleUnlock::InsufficentCashDialogue)
        .field("UnlockVehicleConfirmationDialogue", &VehicleUnlock::UnlockVehicleConfirmationDialogue)
        .field("vData", &VehicleUnlock::vData)
        .op("UnlockVehicle", &VehicleUnlock::UnlockVehicle)
        .op("UnlockVehicleConfirmed", &VehicleUnlock::UnlockVehicleConfirmed);
}

}  // namespace game
