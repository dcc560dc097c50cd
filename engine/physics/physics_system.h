// PhysicsSystem: the engine's physics. At each fixed step (frame step 2) it brings the
// Bullet world in line with the scene, runs the step hooks (vehicle controllers), steps
// once at the current fixed step length and delivers the trigger exits, trigger enters
// and collision begins of that step, in that order.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace engine {

class PhysicsSystem : public System {
public:
    using StepHook = std::function<void(Engine&, float dt)>;
    PhysicsSystem();
    ~PhysicsSystem() override;

    void fixedStep(Engine& engine, float dt) override;
    void sceneLoaded(Engine&) override { dirty_ = true; }

    void markDirty() { dirty_ = true; }             // a collider was enabled or disabled
    void addStepHook(StepHook hook);                // runs before every step
    // Moves the object and stops its body (and any body below it).
    void place(Object& object, const glm::vec3& position, const glm::quat& rotation);

    PhysicsWorld& world() { return *world_; }
    // How far along the segment the first solid surface is (see PhysicsWorld::raycast).
    std::optional<float> raycast(const glm::vec3& from, const glm::vec3& to, const Rigidbody* ignore = nullptr) {
        return world_->raycast(from, to, ignore);
    }
    std::uint64_t steps() const { return steps_; }

private:
    void deliver(const PhysicsWorld::Events& events);

    std::unique_ptr<PhysicsWorld> world_;
    PhysicsWorld::Events events_;   // one step's, kept for their storage
    std::vector<StepHook> hooks_;
    bool dirty_ = true;
    std::uint64_t seenStructure_ = 0;
    std::uint64_t steps_ = 0;
};

}  // namespace engine
