#include "engine/physics/collider_shape.h"

#include "engine/core/object.h"

namespace engine {

namespace {
// Bullet rounds box corners by its margin; thin boxes get a thinner margin so they keep
// their size.
constexpr float kBoxMargin = 0.04f;
constexpr float kSmallest = 0.001f;
}  // namespace

std::unique_ptr<btConvexShape> makeShape(const ShapeDesc& desc, const glm::vec3& scale) {
    glm::vec3 s = glm::abs(scale);
    if (desc.kind == ShapeDesc::Kind::Sphere) {
        float radius = std::max(kSmallest, std::abs(desc.size.x) * std::max({s.x, s.y, s.z}));
        return std::make_unique<btSphereShape>(radius);
    }
    glm::vec3 half = glm::max(glm::abs(desc.size) * s * 0.5f, glm::vec3(kSmallest));
    auto box = std::make_unique<btBoxShape>(toBt(half));
    box->setMargin(std::min(kBoxMargin, 0.25f * std::min({half.x, half.y, half.z})));
    return box;
}

Pose colliderPose(const Collider& collider) {
    const Transform& t = collider.transform();
    return {t.transformPoint(collider.center()), t.rotation()};
}

}  // namespace engine
