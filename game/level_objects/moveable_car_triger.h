// MoveableCarTriger: the hand-back zone: the second vehicle is brought here to hand control back.
#pragma once
#include "game/level_objects/vehicle_switch_zone.h"

namespace game {

class MoveableCarTriger : public VehicleSwitchZone {
public:
    static constexpr const char* kTypeName = "MoveableCarTriger";
    static void reflect(engine::Reflect<MoveableCarTriger>& r) { r.base<VehicleSwitchZone>(); }

protected:
    const char* vehicleTag() const override { return "Moveable Car"; }
    void inRange(MoveableCar& car, bool inside) override;
};

}  // namespace game
