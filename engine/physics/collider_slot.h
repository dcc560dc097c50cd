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
    // True when the collider's object (or an ancestor) moved or its shape fields changed
    // since reshape() and moved() last looked: cheap enough to ask of every collider every
    // step. It reads the collider without the handle's check, which is safe because the
    // world is rebuilt after every change of the scene's structure, before it steps.
    bool changed() const;
    // True when the shape had to be rebuilt (new size, centre or scale).
    bool reshape();
    // True once after each move of the collider's object (or an ancestor).
    bool moved();

private:
    Ref<Collider> collider_;
    const Collider* unchecked_;   // the same collider, for changed()
    ShapeDesc desc_;
    glm::vec3 scale_{1};
    std::unique_ptr<btConvexShape> shape_;
    std::uint64_t scaleVersion_ = 0;
    std::uint64_t movedVersion_ = 0;
};

}  // namespace engine
