#include "engine/physics/box_collider.h"

#include "engine/core/object.h"
#include "engine/physics/mesh_bounds.h"

namespace engine {

void BoxCollider::fitToMesh() {
    if (auto bounds = meshBounds(object())) {
        center = bounds->center;
        size = bounds->size;
    }
}

BoxCollider& BoxCollider::addFitted(Object& object) {
    auto& box = object.addComponent<BoxCollider>();
    box.fitToMesh();
    return box;
}

void BoxCollider::reflect(Reflect<BoxCollider>& r) {
    r.base<Collider>().field("size", &BoxCollider::size, NotNegative{}).op("fitToMesh", &BoxCollider::fitToMesh);
}

}  // namespace engine
