/*
 * Works out how fast a point carried along by the body moves, and registers the fields reflection
 * can reach; the pending and written values stay unregistered.
 */
#include "engine/physics/rigidbody.h"

namespace engine {

// At 2 rad/s about y, a point 1 m along x from the centre of mass gains (0, 0, -2).
glm::vec3 Rigidbody::pointVelocity(const glm::vec3& worldPoint) const {
    return velocity + glm::cross(angularVelocity, worldPoint - worldCenterOfMass);
}

void Rigidbody::reflect(Reflect<Rigidbody>& r) {
    r.field("mass", &Rigidbody::mass)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("useGravity", &Rigidbody::useGravity)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("centerOfMass", &Rigidbody::centerOfMass)
        .field("velocity", &Rigidbody::velocity)
        .field("angularVelocity", &Rigidbody::angularVelocity);
}

}  // namespace engine
