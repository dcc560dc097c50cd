// Bullet shapes for colliders: a collider's shape at its object's scale, and where it
// sits in the world.
#pragma once
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"
#include "engine/physics/pose.h"

namespace engine {

// The collider's convex shape, scaled as its object is.
std::unique_ptr<btConvexShape> makeShape(const ShapeDesc& desc, const glm::vec3& scale);
// The world pose of the collider's shape centre.
Pose colliderPose(const Collider& collider);

}  // namespace engine
