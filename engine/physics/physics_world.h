// PhysicsWorld: the Bullet world built from the scene's physics components. After any
// change to the scene's structure it brings the world in line (bodies, static colliders,
// triggers); each step it syncs transforms in, steps Bullet once, writes bodies back and
// reports trigger and collision pairs that began or ended.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/pair_tracker.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/static_collider.h"
#include "engine/physics/trigger_volume.h"

namespace engine {

class Engine;
class WheelCollider;

class PhysicsWorld {
public:
    struct Events {
        std::vector<PairTracker::Pair> triggerEnter, triggerExit, collisionEnter;
    };
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void rebuild(Engine& engine);           // match the world to the scene
    bool modeChanged() const;               // a body turned kinematic or dynamic
    void beforeStep(float dt);
    void step(float dt);
    // Fills `events` with this step's pairs (its lists are emptied first).
    void afterStep(float dt, Events& events);
    void stop(Object& object);              // the object's body takes up its transform, at rest
    // The first solid surface on the segment from `from` to `to` (trigger volumes and the
    // body of `ignore` are looked through): how far along, in metres.
    std::optional<float> raycast(const glm::vec3& from, const glm::vec3& to, const Rigidbody* ignore);

    btDiscreteDynamicsWorld& bullet() { return *world_; }
    std::size_t bodyCount() const { return bodies_.size(); }
    std::size_t staticCount() const { return statics_.size(); }
    std::size_t triggerCount() const { return triggers_.size(); }

private:
    struct Scan;
    void rebuildBodies(Scan& scan);
    void rebuildStatics(Scan& scan);
    void rebuildTriggers(Scan& scan);
    void reportLooseWheels(Engine& engine, const Scan& scan);
    void findTriggerPairs();
    void findContactPairs();

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btGhostPairCallback ghostPairs_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<PairContacts> pairContacts_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::vector<StaticCollider*> wokenStatics_;   // moved or reshaped since the last step
    std::vector<std::unique_ptr<StaticCollider>> statics_;
    std::vector<std::unique_ptr<TriggerVolume>> triggers_;
    PairTracker triggerPairs_, contactPairs_;
    std::vector<PairTracker::Pair> endedContacts_;   // not reported; kept for its storage
    std::vector<Ref<WheelCollider>> reportedWheels_;
};

}  // namespace engine
