/*
 * Adds the physics component types and scenario steps to their shared tables, and separately gives
 * an engine its physics system.
 */
#include "engine/physics/physics_module.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_scenario_steps.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/wheel_collider.h"

namespace engine {

void registerPhysicsTypes() {
    registry().add<BoxCollider>();
    registry().add<SphereCollider>();
    registry().add<Rigidbody>();
    registry().add<WheelCollider>();
    addPhysicsScenarioSteps(scenarioSteps());
}

void installPhysics(Engine& engine) {
    // An engine that already has the system keeps it, along with its world and hooks.
    if (!engine.system<PhysicsSystem>()) engine.addSystem(std::make_unique<PhysicsSystem>());
}

}  // namespace engine
