// ViewFrustum: the part of the world a camera sees, as six planes taken from its
// view-projection matrix, and the bounding spheres the scene pass tests against it, so
// objects out of view cost nothing to draw.
#pragma once
#include <array>

#include <glm/glm.hpp>

namespace engine {

struct BoundingSphere {
    glm::vec3 center{0};
    float radius = 0;

    // Around a local box placed by `model` (rotated, scaled and moved).
    static BoundingSphere around(const glm::vec3& localMin, const glm::vec3& localMax, const glm::mat4& model);
};

class ViewFrustum {
public:
    explicit ViewFrustum(const glm::mat4& viewProjection);   // clip depth -w..w, as the cameras make it
    bool sees(const BoundingSphere& sphere) const;          // true when any part may be in view

private:
    std::array<glm::vec4, 6> planes_;   // inward normal (unit length) and offset
};

}  // namespace engine
