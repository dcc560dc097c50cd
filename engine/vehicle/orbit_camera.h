// OrbitCamera: circles a target object at `distance`, slowly by itself and by drags,
// always looking at it. It moves its own object (the renderer draws from it).
#pragma once
#include "engine/core/component.h"

namespace engine {

class OrbitCamera : public Behaviour {
public:
    static constexpr const char* kTypeName = "OrbitCamera";
    ObjectRef target;
    float distance = 10;        // m from the target
    float pitch = 25;           // degrees above the target's horizon
    float yaw = 0;              // degrees around the target
    float rotationSpeed = 12;   // degrees per unscaled second, by itself
    float orbitSpeed = 0.3f;    // degrees per dragged pixel
    float minPitch = 5, maxPitch = 80;

    void setTarget(Object* object) { target.reset(object); }
    void orbit(float dx, float dy);

    void lateUpdate() override;

    static void reflect(Reflect<OrbitCamera>& r);
};

}  // namespace engine
