// SphereCollider: a ball of `radius` around `center`, in the object's local space.
#pragma once
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    static constexpr const char* kTypeName = "SphereCollider";
    float radius() const { return radius_; }
    void setRadius(float radius);
    ShapeDesc shape() const override { return {ShapeDesc::Kind::Sphere, center(), glm::vec3(radius_, 0, 0)}; }

    static void reflect(Reflect<SphereCollider>& r);

private:
    float radius_ = 0.5f;
};

}  // namespace engine
