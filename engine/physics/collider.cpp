/*
 * Numbers colliders and passes on their changes. Enabling or disabling one marks the whole physics
 * world dirty, while a new centre only notifies the shape watches.
 */
#include "engine/physics/collider.h"

#include "engine/core/engine.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
std::uint64_t nextColliderId = 1;

// An engine without a PhysicsSystem has nothing to mark, so the call does nothing there.
void worldChanged(Engine& engine) {
    if (auto* physics = engine.system<PhysicsSystem>()) physics->markDirty();
}
}  // namespace

Collider::Collider() : id_(nextColliderId++) {}

Rigidbody* Collider::attachedRigidbody() const { return object().getComponentInParent<Rigidbody>(); }

void Collider::setCenter(const glm::vec3& center) {
    center_ = center;
    shapeChanged();
}

void Collider::onEnable() { worldChanged(engine()); }
void Collider::onDisable() { worldChanged(engine()); }

void Collider::reflect(Reflect<Collider>& r) {
    r.field("isTrigger", &Collider::isTrigger)
        .property<glm::vec3>("center", &Collider::center, &Collider::setCenter);
}

}  // namespace engine
