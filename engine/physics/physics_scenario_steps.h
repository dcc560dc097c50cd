// Scenario steps of the physics: `trigger` (enter or exit of a zone by a collider),
// `collide` (a collision begin between two objects) and `place` (teleport and stop).
#pragma once
#include "engine/core/scenario_steps.h"

namespace engine {

void addPhysicsScenarioSteps(ScenarioSteps& table);

}  // namespace engine
