// ColliderSlot: one collider's shape as the physics holds it. It notices when the
// collider's shape fields or its object's scale change, and rebuilds the shape then.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/physics/collider_shape.h"

namespace engine {

class ColliderSlot {
public:
    explicit ColliderSlot(Collider& collider);

    Collider* collider() const { return collider_.get(); }
    btConvexShape& shape() const { return *shape_; }
    // True when the shape had to be rebuilt (new size, centre or scale).
    bool reshape();
    // True once after each move of the collider's object (or an ancestor).
    bool moved();

private:
    Ref<Collider> collider_;
    ShapeDesc desc_;
    glm::vec3 scale_{1};
    std::unique_ptr<btConvexShape> shape_;
    std::uint64_t scaleVersion_ = 0;
    std::uint64_t movedVersion_ = 0;
};

}  // namespace engine
