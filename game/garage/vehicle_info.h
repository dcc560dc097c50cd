// VehicleInfo: one garage vehicle's record: its name, six display ratings (0 to 100), cash
// price, lock state, upgrades bought and the gold price of an upgrade. The field order is
// also the order in the vehicles file.
#pragma once
#include <string>

#include "engine/core/reflect.h"

namespace game {

struct VehicleInfo {
    std::string VehicleName;
    float AccelerationValue = 0;
    float TopSpeedValue = 0;
    float BrakingValue = 0;
    float DownforceValue = 0;
    float SuspentionValue = 0;
    float HandlingValue = 0;
    int Price = 0;
    bool VehicleLocked = false;
    int UpgradeNo = 0;
    int UpgradePrice = 0;

    bool operator==(const VehicleInfo&) const = default;
    static void reflect(engine::Reflect<VehicleInfo>& r);
};

}  // namespace game
