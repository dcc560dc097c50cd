// Contact delivery: hands trigger and collision notifications to the behaviours that
// should hear of them. Each side hears once, on its collider's object and on its body's
// object, and is told about the other side. The physics and the scenario steps use it.
#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider;
class Object;

void deliverTriggerEnter(Collider& a, Collider& b);
void deliverTriggerExit(Collider& a, Collider& b);
// A collision begin between two objects' bodies; a side may have no collider (scenarios).
// `normal` points from b toward a.
void deliverCollisionEnter(Object& a, Collider* aCollider, Object& b, Collider* bCollider,
                           const glm::vec3& point = {}, const glm::vec3& normal = {});

}  // namespace engine
