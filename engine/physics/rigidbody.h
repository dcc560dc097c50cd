// Rigidbody: makes its object (with the colliders on it and below it) a moving body.
// Dynamic bodies are moved by the physics and write their pose back to the transform;
// kinematic ones follow their transform and carry what stands on them. An object moved
// by code takes its body along.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class Rigidbody : public Component {
public:
    static constexpr const char* kTypeName = "Rigidbody";

    float mass = 1;                  // kg
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0;                  // linear damping, 0..1 per second
    float angularDrag = 0.05f;
    glm::vec3 centerOfMass{0};       // local space
    glm::vec3 velocity{0};           // world, m/s; written by the physics after each step
    glm::vec3 angularVelocity{0};    // world, rad/s

    // Adds an acceleration (m/s^2, world, independent of mass) for the next physics step;
    // additions before that step add up.
    void addAcceleration(const glm::vec3& acceleration) { pendingAcceleration += acceleration; }
    void addForce(const glm::vec3& force) { pendingForce += force; }   // N, next step
    glm::vec3 pointVelocity(const glm::vec3& worldPoint) const;

    static void reflect(Reflect<Rigidbody>& r);

    // Physics internals: what the next step applies, and what the last one wrote.
    glm::vec3 pendingAcceleration{0};
    glm::vec3 pendingForce{0};
    glm::vec3 writtenVelocity{0};
    glm::vec3 writtenAngularVelocity{0};
    glm::vec3 worldCenterOfMass{0};
};

}  // namespace engine
