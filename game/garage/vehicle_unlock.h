// VehicleUnlock: buys a locked vehicle with cash after a confirmation dialogue. Cash equal
// to the price is enough. Sits on the object of the GameEconomy and the VehicleSelection.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/garage/vehicle_data.h"

namespace game {

class VehicleUnlock : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "VehicleUnlock";

    engine::ObjectRef InsufficentCashDialogue;
    engine::ObjectRef UnlockVehicleConfirmationDialogue;

    void UnlockVehicle(VehicleData* vehicleData);
    // Pays for the vehicle the last request named, once; a repeated or stale confirmation
    // (already unlocked, no longer affordable) buys nothing.
    void UnlockVehicleConfirmed();

    static void reflect(engine::Reflect<VehicleUnlock>& r);

private:
    engine::ComponentRef<VehicleData> vData;
};

}  // namespace game
