/*
 * Runs the physics part of a fixed step and passes its events on. The world is rebuilt first if
 * the scene changed, then hooks, world update, step and delivery follow in turn.
 */
#include "engine/physics/physics_system.h"

#include "engine/physics/contact_delivery.h"
#include "engine/physics/rigidbody.h"

namespace engine {

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>()) {}
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::addStepHook(StepHook hook) { hooks_.push_back(std::move(hook)); }

void PhysicsSystem::fixedStep(Engine& engine, float dt) {
    if (dirty_ || engine.structureVersion() != seenStructure_ || world_->modeChanged()) {
        // Cleared before the rebuild, so a mark made during it would hold for the next step.
        dirty_ = false;
        seenStructure_ = engine.structureVersion();
        world_->rebuild(engine);
    }
    // Hooks run ahead of beforeStep, so velocities and forces they set on a Rigidbody count in
    // this step.
    for (auto& hook : hooks_) hook(engine, dt);
    world_->beforeStep(dt);
    world_->step(dt);
    world_->afterStep(dt, events_);
    ++steps_;
    deliver(events_);
}

void PhysicsSystem::deliver(const PhysicsWorld::Events& events) {
    // Handlers run between deliveries and may remove colliders, so both sides are looked up again
    // for each pair.
    for (const auto& pair : events.triggerExit)
        if (Collider* a = pair.first.get(); a && pair.second.get()) deliverTriggerExit(*a, *pair.second.get());
    for (const auto& pair : events.triggerEnter)
        if (Collider* a = pair.first.get(); a && pair.second.get()) deliverTriggerEnter(*a, *pair.second.get());
    for (const auto& pair : events.collisionEnter) {
        Collider* a = pair.first.get();
        Collider* b = pair.second.get();
        if (a && b) deliverCollisionEnter(a->object(), a, b->object(), b, pair.point, pair.normal);
    }
}

void PhysicsSystem::place(Object& object, const glm::vec3& position, const glm::quat& rotation) {
    object.transform().setPositionAndRotation(position, rotation);
    for (Rigidbody* rb : object.getComponentsInChildren<Rigidbody>(true)) {
        // Also covers a Rigidbody that has no body in the world yet, which stop() cannot reach.
        rb->velocity = rb->writtenVelocity = rb->angularVelocity = rb->writtenAngularVelocity = glm::vec3(0);
        rb->pendingAcceleration = rb->pendingForce = glm::vec3(0);
    }
    world_->stop(object);
}

}  // namespace engine
