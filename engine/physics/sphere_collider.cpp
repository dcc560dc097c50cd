/*
 * Stores a new radius before announcing the shape change; a radius set through reflection takes
 * the same route.
 */
#include "engine/physics/sphere_collider.h"

namespace engine {

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void SphereCollider::reflect(Reflect<SphereCollider>& r) {
    r.base<Collider>().property<float>("radius", &SphereCollider::radius, &SphereCollider::setRadius, NotNegative{});
}

}  // namespace engine
