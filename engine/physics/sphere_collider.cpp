#include "engine/physics/sphere_collider.h"

namespace engine {

void SphereCollider::reflect(Reflect<SphereCollider>& r) { r.base<Collider>().field("radius", &SphereCollider::radius, NotNegative{}); }

}  // namespace engine
