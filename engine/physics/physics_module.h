// The physics module: registers its component types and scenario steps, and adds its
// system to an engine.
#pragma once

namespace engine {

class Engine;

// BoxCollider, SphereCollider, Rigidbody, WheelCollider; steps trigger, collide, place.
void registerPhysicsTypes();
void installPhysics(Engine& engine);   // the PhysicsSystem, once

}  // namespace engine
