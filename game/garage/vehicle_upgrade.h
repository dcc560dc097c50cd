// VehicleUpgrade: buys an upgrade of an unlocked vehicle with gold after a confirmation
// dialogue, at most four per vehicle. Sits on the object of the GameEconomy and the
// VehicleSelection.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/garage/vehicle_data.h"

namespace game {

class VehicleUpgrade : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "VehicleUpgrade";
    static constexpr int kMaxUpgrades = 4;

    engine::ObjectRef InsufficentGoldDialogue;
    engine::ObjectRef UpgradekVehicleConfirmationDialogue;
    engine::ObjectRef UnlockVehicleDialogue;

    void UpgradeVehicle(VehicleData* vehicleData);
    // Pays for one upgrade of the vehicle the last request named, once; a repeated or
    // stale confirmation (capped, no longer affordable) buys nothing.
    void UpgradeVehicleConfirmed();

    static void reflect(engine::Reflect<VehicleUpgrade>& r);

private:
    engine::ComponentRef<VehicleData> vData;
};

}  // namespace game
