/*
 * Reflects the record by walking kVehicleInfoFields, so a field added there appears here too.
 */
#include "game/garage/vehicle_info.h"

namespace game {

void VehicleInfo::reflect(engine::Reflect<VehicleInfo>& r) {
    for (const VehicleInfoField& f : kVehicleInfoFields)
        std::visit([&](auto member) { r.field(std::string(f.name), member); }, f.member);
}

}  // namespace game
