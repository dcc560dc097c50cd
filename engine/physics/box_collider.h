// BoxCollider: a box of `size` around `center`, in the object's local space.
#pragma once
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    static constexpr const char* kTypeName = "BoxCollider";
    const glm::vec3& size() const { return size_; }
    void setSize(const glm::vec3& size);
    ShapeDesc shape() const override { return {ShapeDesc::Kind::Box, center(), size_}; }
    // Sizes the box to the object's mesh; without a known mesh it keeps its size.
    void fitToMesh();
    // A box collider added at run time, sized to the object's mesh.
    static BoxCollider& addFitted(Object& object);

    static void reflect(Reflect<BoxCollider>& r);

private:
    glm::vec3 size_{1};
};

}  // namespace engine
