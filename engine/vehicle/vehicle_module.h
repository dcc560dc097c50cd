// The vehicle package: registers its component types and scenario step, and adds its
// system (after the physics, which it drives).
#pragma once

namespace engine {

class Engine;

// CarController, CarCamera, OrbitCamera, MobileInputs, InputControl,
// SteeringWheelControl, GearSelector; the `drive` step.
void registerVehicleTypes();
void installVehicle(Engine& engine);   // installs the physics too when it is missing

}  // namespace engine
