// PlayerCarTriger: the take-over zone: the player's vehicle stops here to take the second one over.
#pragma once
#include "game/level_objects/vehicle_switch_zone.h"

namespace game {

class PlayerCarTriger : public VehicleSwitchZone {
public:
    static constexpr const char* kTypeName = "PlayerCarTriger";
    static void reflect(engine::Reflect<PlayerCarTriger>& r) { r.base<VehicleSwitchZone>(); }

protected:
    const char* vehicleTag() const override { return "Car"; }
    void inRange(MoveableCar& car, bool inside) override;
};

}  // namespace game
