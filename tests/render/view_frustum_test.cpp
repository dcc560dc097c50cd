// What a camera sees, as the scene pass decides it before drawing: bounding spheres of
// placed meshes against the view's frustum.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"
#include "engine/render/view_frustum.h"

namespace render_test {
namespace {

using namespace engine;

TEST(ViewFrustumTest, SpheresInsideOrTouchingTheViewAreSeen) {
    // From the origin along +Z, 90 degrees across at a 1:1 aspect, from 0.5 m to 100 m.
    ViewFrustum frustum(glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 0.5f, 100.0f));
    struct Case {
        glm::vec3 centre;
        float radius;
        bool seen;
        const char* where;
    };
    const Case cases[] = {
        {{0, 0, 10}, 1, true, "straight ahead"},
        {{0, 0, -10}, 1, false, "behind"},
        {{0, 0, -10}, 11, true, "behind, but big enough to reach into view"},
        {{12, 0, 10}, 1.5f, true, "its edge over the right side of the view"},
        {{12, 0, 10}, 1, false, "just beside the right side"},
        {{0, -12, 10}, 1, false, "just below"},
        {{0, 0, 102}, 1, false, "past the far plane"},
        {{0, 0, 0}, 0.1f, false, "around the eye, nearer than the near plane"},
    };
    for (const Case& c : cases) EXPECT_EQ(frustum.sees({c.centre, c.radius}), c.seen) << c.where;
}

TEST(ViewFrustumTest, ABoxSphereFollowsItsPlacement) {
    // A 1 x 1 x 4 box, off centre in its own space, scaled twice along one axis and turned.
    glm::mat4 model = glm::translate(glm::mat4(1), glm::vec3(10, 0, 0)) * glm::mat4_cast(quatFromEuler({0, 90, 0})) *
                      glm::scale(glm::mat4(1), glm::vec3(1, 1, 2));
    BoundingSphere s = BoundingSphere::around({-0.5f, -0.5f, 0}, {0.5f, 0.5f, 4}, model);
    EXPECT_NEAR(glm::distance(s.center, glm::vec3(14, 0, 0)), 0, 1e-4f) << "the box's middle, turned onto +X";
    EXPECT_GE(s.radius, 4.0f) << "half its stretched length";
    EXPECT_LE(s.radius, glm::length(glm::vec3(0.5f, 0.5f, 2)) * 2 + 1e-4f) << "no bigger than the largest scale allows";
}

}  // namespace
}  // namespace render_test
