/*
 * Holds a box's size and announces each change through shapeChanged(), whether it is set directly,
 * by reflection or from the mesh.
 */
#include "engine/physics/box_collider.h"

#include "engine/core/object.h"
#include "engine/physics/mesh_bounds.h"

namespace engine {

void BoxCollider::setSize(const glm::vec3& size) {
    size_ = size;
    shapeChanged();
}

// Goes through both setters, so watches are notified twice, the first time with the new centre but
// the old size.
void BoxCollider::fitToMesh() {
    if (auto bounds = meshBounds(object())) {
        setCenter(bounds->center);
        setSize(bounds->size);
    }
}

BoxCollider& BoxCollider::addFitted(Object& object) {
    auto& box = object.addComponent<BoxCollider>();
    box.fitToMesh();
    return box;
}

void BoxCollider::reflect(Reflect<BoxCollider>& r) {
    r.base<Collider>()
        .property<glm::vec3>("size", &BoxCollider::size, &BoxCollider::setSize, NotNegative{})
        .op("fitToMesh", &BoxCollider::fitToMesh);
}

}  // namespace engine
