/*
 * Makes the vehicle package usable by an engine. One function fills the component registry and the
 * scenario step table, and the other adds the running system, bringing in the physics it is built
 * on first.
 */
#include "engine/vehicle/vehicle_module.h"

#include "engine/physics/physics_module.h"
#include "engine/physics/physics_system.h"
#include "engine/vehicle/car_camera.h"
#include "engine/vehicle/car_controller.h"
#include "engine/vehicle/gear_selector.h"
#include "engine/vehicle/mobile_inputs.h"
#include "engine/vehicle/orbit_camera.h"
#include "engine/vehicle/vehicle_scenario_steps.h"
#include "engine/vehicle/vehicle_system.h"

namespace engine {

void registerVehicleTypes() {
    registry().add<CarController>();
    registry().add<CarCamera>();
    registry().add<OrbitCamera>();
    registry().add<MobileInputs>();
    registry().add<InputControl>();
    registry().add<SteeringWheelControl>();
    registry().add<GearSelector>();
    addVehicleScenarioSteps(scenarioSteps());
}

void installVehicle(Engine& engine) {
    installPhysics(engine);
    // Added only when the engine has none, so a repeated call does not hook the cars into the
    // physics twice. The constructor takes the physics system by reference, which is why
    // installPhysics has to come first.
    if (!engine.system<VehicleSystem>()) engine.addSystem(std::make_unique<VehicleSystem>(*engine.system<PhysicsSystem>()));
}

}  // namespace engine
