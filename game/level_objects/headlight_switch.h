// HeadlightSwitch: an object of a vehicle whose being shown keeps the vehicle's headlights
// on. The night setting shows it (it is one of its night lights); hiding it turns them off.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class VehicleLights;

class HeadlightSwitch : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "HeadlightSwitch";

    void onEnable() override;
    void onDisable() override;
    static void reflect(engine::Reflect<HeadlightSwitch>&) {}

private:
    VehicleLights* findLights();   // on this object or the nearest parent

    engine::ComponentRef<VehicleLights> lights_;   // gone first when the vehicle ends
};

}  // namespace game
