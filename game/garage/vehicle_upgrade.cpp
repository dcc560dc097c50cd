/*
 * Sells upgrades for gold in two steps, on the same pattern as the cash purchase of a vehicle.
 * UpgradeVehicle() picks the dialogue to open and remembers the vehicle only when it asks for
 * confirmation. UpgradeVehicleConfirmed() repeats the checks on the vehicle and the gold before it
 * changes anything.
 */
#include "game/garage/vehicle_upgrade.h"

#include "engine/core/engine.h"
#include "game/garage/funds_check.h"
#include "game/garage/vehicle_selection.h"
#include "game/menus/dialogue.h"

namespace game {

void VehicleUpgrade::UpgradeVehicle(VehicleData* vehicleData) {
    if (!vehicleData || vehicleData->info.UpgradeNo >= kMaxUpgrades) return;
    // Tested before the gold, so a locked vehicle leads to the unlock dialogue however much gold
    // there is.
    if (vehicleData->info.VehicleLocked) {
        openDialogue(*this, UnlockVehicleDialogue, "UnlockVehicleDialogue");
        return;
    }
    // Gold equal to the price is enough: 5 gold covers a price of 5.
    if (engine().prefs().getInt("Gold", 0) >= vehicleData->info.UpgradePrice) {
        openDialogue(*this, UpgradekVehicleConfirmationDialogue, "UpgradekVehicleConfirmationDialogue");
        vData = vehicleData;
        return;
    }
    openDialogue(*this, InsufficentGoldDialogue, "InsufficentGoldDialogue");
}

void VehicleUpgrade::UpgradeVehicleConfirmed() {
    VehicleData* data = vData.get();
    // The vehicle may have changed while the dialogue was open, so its count and lock are tested
    // again.
    if (!data || data->info.UpgradeNo >= kMaxUpgrades || data->info.VehicleLocked) return;
    auto* economy = economyCovering(*this, kTypeName, &GameEconomy::Gold, data->info.UpgradePrice, InsufficentGoldDialogue,
                                    "InsufficentGoldDialogue");
    if (!economy) return;
    // One request pays for one upgrade; the next needs a new UpgradeVehicle() call to set vData.
    vData = nullptr;
    data->SetUpgradeValues();
    // SetUpgradeValues() raises the count but leaves UpgradePrice alone, so the amount taken is
    // the one checked above.
    economy->SubtractGold(data->info.UpgradePrice);
    if (auto* selection = object().getComponent<VehicleSelection>()) selection->UpdateUI();
}

void VehicleUpgrade::reflect(engine::Reflect<VehicleUpgrade>& r) {
    r.field("InsufficentGoldDialogue", &VehicleUpgrade::InsufficentGoldDialogue)
        .field("UpgradekVehicleConfirmationDialogue", &VehicleUpgrade::UpgradekVehicleConfirmationDialogue)
        .field("UnlockVehicleDialogue", &VehicleUpgrade::UnlockVehicleDialogue)
        .field("vData", &VehicleUpgrade::vData)
        .op("UpgradeVehicle", &VehicleUpgrade::UpgradeVehicle)
        .op("UpgradeVehicleConfirmed", &VehicleUpgrade::UpgradeVehicleConfirmed);
}

}  // namespace game
