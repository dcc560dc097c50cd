// Vehicle: the behaviour on every drivable vehicle of the player. A collision with a
// "Hurdle" costs one point of health while the vehicle is armed; every such contact
// re-arms it 3 scaled seconds later. The level flow manager silences it when the level ends.
#pragma once
#include <span>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class GameManager;

class Vehicle : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Vehicle";
    static constexpr float kRearmDelay = 3;
    enum class VehicleType { Car = 0, Bus = 1, Truck = 2, ForkLift = 3 };

    VehicleType vehicle = VehicleType::Car;
    engine::ComponentRef<GameManager> gameManager;

    void HitOn() { reciveHit = true; }
    void SoundOn() {}
    void SoundOff() {}
    void AddFuel() {}
    void Repair() {}

    void onCollisionEnter(const engine::Collision& collision) override;
    static void reflect(engine::Reflect<Vehicle>& r);

private:
    bool reciveHit = true;
};

std::span<const engine::EnumName> enumNames(Vehicle::VehicleType);

}  // namespace game
