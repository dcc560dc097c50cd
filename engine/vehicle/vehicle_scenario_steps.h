// Scenario step of the vehicle package: `drive` holds a desktop driving input (gas,
// brake, steer, and optionally the controlled cars' gear) until the next `drive`;
// `"drive": null` hands the input back to the keyboard.
#pragma once
#include "engine/core/scenario_steps.h"

namespace engine {

void addVehicleScenarioSteps(ScenarioSteps& table);

}  // namespace engine
