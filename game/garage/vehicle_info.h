// VehicleInfo: one garage vehicle's record: its name, six display ratings (0 to 100), cash
// price, lock state, upgrades bought and the gold price of an upgrade. The field order is
// also the order in the vehicles file.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <variant>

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

// The record's fields, each named once, in record order: the reflection and the vehicles
// file both walk this list.
using VehicleInfoMember = std::variant<std::string VehicleInfo::*, float VehicleInfo::*, int VehicleInfo::*, bool VehicleInfo::*>;
struct VehicleInfoField {
    std::string_view name;
    VehicleInfoMember member;
};
inline constexpr std::array<VehicleInfoField, 11> kVehicleInfoFields{{
    {"VehicleName", &VehicleInfo::VehicleName},
    {"AccelerationValue", &VehicleInfo::AccelerationValue},
    {"TopSpeedValue", &VehicleInfo::TopSpeedValue},
    {"BrakingValue", &VehicleInfo::BrakingValue},
    {"DownforceValue", &VehicleInfo::DownforceValue},
    {"SuspentionValue", &VehicleInfo::SuspentionValue},
    {"HandlingValue", &VehicleInfo::HandlingValue},
    {"Price", &VehicleInfo::Price},
    {"VehicleLocked", &VehicleInfo::VehicleLocked},
    {"UpgradeNo", &VehicleInfo::UpgradeNo},
    {"UpgradePrice", &VehicleInfo::UpgradePrice},
}};

}  // namespace game
