#include "game/garage/vehicle_info.h"

namespace game {

void VehicleInfo::reflect(engine::Reflect<VehicleInfo>& r) {
    r.field("VehicleName", &VehicleInfo::VehicleName)
        .field("AccelerationValue", &VehicleInfo::AccelerationValue)
        .field("TopSpeedValue", &VehicleInfo::TopSpeedValue)
        .field("BrakingValue", &VehicleInfo::BrakingValue)
        .field("DownforceValue", &VehicleInfo::DownforceValue)
        .field("SuspentionValue", &VehicleInfo::SuspentionValue)
        .field("HandlingValue", &VehicleInfo::HandlingValue)
        .field("Price", &VehicleInfo::Price)
        .field("VehicleLocked", &VehicleInfo::VehicleLocked)
        .field("UpgradeNo", &VehicleInfo::UpgradeNo)
        .field("UpgradePrice", &VehicleInfo::UpgradePrice);
}

}  // namespace game
