/*
 * Tests world-space spheres against a camera's view. A local box and its model matrix become a
 * sphere, the view-projection matrix becomes six planes, and a sphere is rejected once it lies
 * wholly behind one plane.
 */
#include "engine/render/view_frustum.h"

#include <algorithm>

namespace engine {

BoundingSphere BoundingSphere::around(const glm::vec3& localMin, const glm::vec3& localMax, const glm::mat4& model) {
    glm::vec3 centre = (localMin + localMax) * 0.5f;
    // The longest of the three scaled axes sets the radius: with scales 1, 2 and 3 it triples, so
    // uneven scaling keeps the box covered.
    float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
    return {glm::vec3(model * glm::vec4(centre, 1)), glm::length(localMax - centre) * scale};
}

ViewFrustum::ViewFrustum(const glm::mat4& m) {
    auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    // A point is inside when -w <= x, y, z <= w: w + x >= 0, w - x >= 0 and so on.
    planes_ = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    // Unit normals make the plane test a true distance, comparable with a radius; the floor avoids
    // a division by zero.
    for (glm::vec4& p : planes_) p /= std::max(glm::length(glm::vec3(p)), 1e-20f);
}

bool ViewFrustum::sees(const BoundingSphere& sphere) const {
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), sphere.center) + p.w < -sphere.radius) return false;
    return true;
}

}  // namespace engine
