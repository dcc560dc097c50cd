/*
 * Owns the Bullet world and keeps bodies, static colliders and trigger volumes in it to match the
 * scene. rebuild scans the object trees and reuses what still fits, so unchanged objects keep
 * their Bullet state. Each step then runs beforeStep, step and afterStep in that order; the last
 * moves results to the scene and feeds two pair trackers, one for triggers and one for contacts,
 * whose differences become the events.
 */
#include "engine/physics/physics_world.h"

#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/vehicle_raycaster.h"
#include "engine/physics/wheel_collider.h"

namespace engine {

namespace {
constexpr float kGravity = -9.81f;
constexpr float kTouching = 0.01f;   // contact points closer than this count as touching
}  // namespace

// What the scene holds now, in tree order.
struct PhysicsWorld::Scan {
    std::vector<Rigidbody*> bodies;
    std::vector<PhysicsBody::Parts> parts;   // per body
    std::vector<Collider*> statics;
    std::vector<std::pair<Collider*, Rigidbody*>> triggers;
    std::vector<WheelCollider*> looseWheels;   // no body above them: they do nothing

    void collect(Object& root) {
        // Maps a body to its place in bodies and parts. collect runs once per root and appends, so
        // the positions count on from earlier roots.
        std::unordered_map<const Rigidbody*, std::size_t> index;
        for (Rigidbody* rb : root.getComponentsInChildren<Rigidbody>()) {
            index[rb] = bodies.size();
            bodies.push_back(rb);
            parts.emplace_back();
        }
        // The pointers returned stay valid because parts does not grow after the loop above. A
        // null body, or one not collected under this root, gives null, and its solid colliders
        // then count as static.
        auto partsOf = [&](const Rigidbody* rb) -> PhysicsBody::Parts* {
            auto it = rb ? index.find(rb) : index.end();
            return it == index.end() ? nullptr : &parts[it->second];
        };
        for (Collider* c : root.getComponentsInChildren<Collider>()) {
            if (!c->enabled()) continue;
            Rigidbody* rb = c->attachedRigidbody();
            PhysicsBody::Parts* body = partsOf(rb);
            if (c->isTrigger) triggers.emplace_back(c, body ? rb : nullptr);
            else if (body) body->solids.push_back(c);
            else statics.push_back(c);
        }
        for (WheelCollider* w : root.getComponentsInChildren<WheelCollider>()) {
            if (auto* body = partsOf(w->object().getComponentInParent<Rigidbody>())) body->wheels.push_back(w);
            else looseWheels.push_back(w);
        }
    }
};

PhysicsWorld::PhysicsWorld() {
    // Bullet's ghost objects learn of their overlaps through this callback, so it is set before
    // anything enters the world.
    broadphase_.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs_);
    world_ = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &config_);
    world_->setGravity(btVector3(0, kGravity, 0));
    // Bullet then refreshes the bounds of active objects only, which is why PhysicsBody updates
    // its own box after moving or reshaping a body.
    world_->setForceUpdateAllAabbs(false);
    dispatcher_.setNearCallback(&PairContacts::solidPairsOnly);
    pairContacts_ = std::make_unique<PairContacts>(dispatcher_, *broadphase_.getOverlappingPairCache(), world_->getDispatchInfo());
}

PhysicsWorld::~PhysicsWorld() {
    // These objects take themselves out of the world when destroyed, so they must go while it
    // still exists.
    triggers_.clear();
    statics_.clear();
    bodies_.clear();
}

void PhysicsWorld::rebuild(Engine& engine) {
    Scan scan;
    for (const auto& root : engine.scene().roots()) scan.collect(*root);
    for (const auto& root : engine.persistent().roots()) scan.collect(*root);
    rebuildBodies(scan);
    rebuildStatics(scan);
    rebuildTriggers(scan);
    reportLooseWheels(engine, scan);
}

void PhysicsWorld::reportLooseWheels(Engine& engine, const Scan& scan) {
    // Dropping wheels that are gone keeps the list to living ones; a wheel still on it is not
    // logged again at the next rebuild.
    std::erase_if(reportedWheels_, [](const Ref<WheelCollider>& w) { return !w.get(); });
    for (WheelCollider* w : scan.looseWheels) {
        if (std::find(reportedWheels_.begin(), reportedWheels_.end(), w) != reportedWheels_.end()) continue;
        reportedWheels_.emplace_back(w);
        engine.log().write("WheelCollider on '" + w->object().path() + "' has no Rigidbody above it; it does nothing");
    }
}

void PhysicsWorld::rebuildBodies(Scan& scan) {
    std::vector<std::unique_ptr<PhysicsBody>> kept;
    for (std::size_t i = 0; i < scan.bodies.size(); ++i) {
        auto same = std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& b) {
            // Bodies already moved to kept leave null entries behind, hence the check before the
            // call.
            return b && b->builtFrom(*scan.bodies[i], scan.parts[i]);
        });
        // A replaced body and its successor are both in the world until the swapped-out list is
        // freed at the end of this function; no step runs in between.
        if (same != bodies_.end()) kept.push_back(std::move(*same));
        else kept.push_back(std::make_unique<PhysicsBody>(*world_, *scan.bodies[i], scan.parts[i]));
    }
    bodies_.swap(kept);   // what was not kept leaves the world here
}

void PhysicsWorld::rebuildStatics(Scan& scan) {
    // Points at the list's entries rather than the objects, so a match can be moved out. statics_
    // must not be resized before the swap.
    std::unordered_map<const Collider*, std::unique_ptr<StaticCollider>*> existing;
    for (auto& s : statics_)
        if (s->alive()) existing[s->colliderAt(0)] = &s;
    std::vector<std::unique_ptr<StaticCollider>> kept;
    kept.reserve(scan.statics.size());
    for (Collider* c : scan.statics) {
        auto it = existing.find(c);
        if (it != existing.end()) kept.push_back(std::move(*it->second));
        else kept.push_back(std::make_unique<StaticCollider>(*world_, *c, wokenStatics_));
    }
    statics_.swap(kept);
}

void PhysicsWorld::rebuildTriggers(Scan& scan) {
    std::unordered_map<const Collider*, std::unique_ptr<TriggerVolume>*> existing;
    for (auto& t : triggers_)
        if (t->alive()) existing[t->colliderAt(0)] = &t;
    std::vector<std::unique_ptr<TriggerVolume>> kept;
    kept.reserve(scan.triggers.size());
    for (auto [c, rb] : scan.triggers) {
        auto it = existing.find(c);
        // Unlike a static, a trigger is reused only if it also agrees on the body it belongs to.
        if (it != existing.end() && (*it->second)->holds(*c, rb)) kept.push_back(std::move(*it->second));
        else kept.push_back(std::make_unique<TriggerVolume>(*world_, *c, rb));
    }
    triggers_.swap(kept);
}

bool PhysicsWorld::modeChanged() const {
    return std::any_of(bodies_.begin(), bodies_.end(), [](const auto& b) { return b->modeChanged(); });
}

void PhysicsWorld::beforeStep(float dt) {
    // Statics are not checked one by one at each step; just those on this list are.
    for (StaticCollider* s : wokenStatics_) s->follow();
    wokenStatics_.clear();
    for (auto& b : bodies_) b->beforeStep(dt);
}

// With zero substeps allowed, Bullet advances once by exactly dt, with no leftover time carried
// over and no interpolation.
void PhysicsWorld::step(float dt) { world_->stepSimulation(dt, 0, dt); }

void PhysicsWorld::afterStep(float dt, Events& events) {
    // finish() appends, and the caller passes the same lists at every step, so old events must go
    // first.
    events.triggerEnter.clear();
    events.triggerExit.clear();
    events.collisionEnter.clear();
    // Bodies write their transforms before the triggers follow, so a trigger is tested where its
    // object ended the step.
    for (auto& b : bodies_) b->afterStep(dt);
    for (auto& t : triggers_) t->follow();
    // Bodies moved in the step: bring their boxes and the trigger overlap lists up to date.
    world_->updateAabbs();
    world_->computeOverlappingPairs();
    findTriggerPairs();
    triggerPairs_.finish(events.triggerEnter, events.triggerExit);
    findContactPairs();
    // Ended contacts produce no event; the list is there because finish() needs one, and is
    // emptied so it does not grow.
    endedContacts_.clear();
    contactPairs_.finish(events.collisionEnter, endedContacts_);
}

void PhysicsWorld::findTriggerPairs() {
    for (auto& t : triggers_) t->findOverlaps(*pairContacts_, triggerPairs_);
}

void PhysicsWorld::findContactPairs() {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
        // Leaves out triggers, which findTriggerPairs handles, and bodies without colliders.
        if (!m->getBody0()->hasContactResponse() || !m->getBody1()->hasContactResponse()) continue;
        PhysicsObject* a = PhysicsObject::of(m->getBody0());
        PhysicsObject* b = PhysicsObject::of(m->getBody1());
        if (!a || !b) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            // Bullet also keeps points where shapes are close but still apart: a gap of 0.005
            // counts as touching, 0.02 does not.
            if (p.getDistance() > kTouching) continue;
            Collider* ca = a->colliderAt(p.m_index0);
            Collider* cb = b->colliderAt(p.m_index1);
            // Bullet's normal points from the second object toward the first, which is what Pair
            // expects, so ca must be given first. Of several points for one pair, the tracker
            // keeps the first.
            if (ca && cb) contactPairs_.add(*ca, *cb, toGlm(p.getPositionWorldOnB()), toGlm(p.m_normalWorldOnB));
        }
    }
}

std::optional<float> PhysicsWorld::raycast(const glm::vec3& from, const glm::vec3& to, const Rigidbody* ignore) {
    // Stands for the object to leave out when there is none, or when the ignored Rigidbody has no
    // body here. It is not in the world, so it excludes nothing.
    static const btCollisionObject kNobody;
    const btCollisionObject* self = &kNobody;
    for (const auto& b : bodies_)
        if (ignore && b->rigidbody() == ignore) self = &b->collisionObject();
    VehicleRaycaster ray(*world_, *self);
    btVehicleRaycaster::btVehicleRaycasterResult hit;
    btVector3 a(from.x, from.y, from.z), b(to.x, to.y, to.z);
    if (!ray.castRay(a, b, hit)) return std::nullopt;
    // Turns the hit fraction into a length: 0.25 along a segment 8 long gives 2.
    return hit.m_distFraction * glm::length(to - from);
}

void PhysicsWorld::stop(Object& object) {
    // A body whose Rigidbody is gone has no object and is passed over.
    for (auto& b : bodies_)
        if (Object* o = b->object(); o && (o == &object || o->isDescendantOf(object))) b->stop();
}

}  // namespace engine
