// CarGeometry: the measures of a car the driving aids and the autopilot go by, in the car's
// own space (+Z forward): where its wheels stand, and the box its body fills.
#pragma once
#include <glm/glm.hpp>

namespace engine {
class CarController;
}

namespace game {

struct CarGeometry {
    float wheelbase = 2.7f;     // front to rear wheels
    float rearAxle = -1.35f;    // z of the rear wheels
    float ground = -0.6f;       // y of the ground under the wheels
    glm::vec3 bodyCenter{0};    // of the body's box
    glm::vec3 bodyHalfSize{0.9f, 0.6f, 2.3f};
};

// From the car's wheel colliders (where they stand, how big they are) and the largest box
// collider on the car itself; a part that is missing keeps its default.
CarGeometry carGeometry(const engine::CarController& car);

}  // namespace game
