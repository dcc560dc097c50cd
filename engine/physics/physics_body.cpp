/*
 * Keeps one Bullet body in line with a Rigidbody and its object's transform. The constructor
 * builds the compound shape and the body; after that, beforeStep carries scene changes into Bullet
 * and afterStep carries the result back. Bullet puts a body's origin at its centre of mass, so
 * poses pass through centreOfMass() in both directions. seenVersion_ and the Rigidbody's written
 * velocities record what this class last wrote or took up, which is how changes made by other code
 * are told apart from its own.
 */
#include "engine/physics/physics_body.h"

#include "engine/core/object.h"
#include "engine/physics/collision_groups.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace engine {

namespace {
constexpr float kPoseTolerance = 1e-4f;
// Bullet takes a mass of zero to mean a body that does not move, so a dynamic body set to mass 0
// gets 0.001 instead.
constexpr float kLeastMass = 1e-3f;

btVector3 inertiaOf(btCompoundShape& shape, float mass) {
    btVector3 inertia(0, 0, 0);
    // An empty compound has no bounds to compute an inertia from, so a stand-alone value is used:
    // mass 10 gives (1, 1, 1).
    if (shape.getNumChildShapes() > 0) shape.calculateLocalInertia(mass, inertia);
    else inertia = btVector3(1, 1, 1) * (0.1f * mass);
    return inertia;
}
}  // namespace

PhysicsBody::PhysicsBody(btDiscreteDynamicsWorld& world, Rigidbody& rigidbody, const Parts& parts)
    : world_(world), rigidbody_(&rigidbody), kinematic_(rigidbody.isKinematic) {
    Pose com = objectPose() * centreOfMass();
    parts_.reserve(parts.solids.size());
    for (Collider* c : parts.solids) parts_.push_back({ColliderSlot(*c), com.inverse() * colliderPose(*c)});
    buildCompound();

    mass_ = rigidbody.mass;
    float mass = kinematic_ ? 0 : std::max(kLeastMass, mass_);
    motion_.setWorldTransform(com.toBt());
    // Bullet reads the motion state of a kinematic body in the step. A dynamic body gets none: it
    // starts from m_startWorldTransform, and writeBack reads its pose directly.
    btRigidBody::btRigidBodyConstructionInfo info(mass, kinematic_ ? &motion_ : nullptr, &compound_,
                                                  kinematic_ ? btVector3(0, 0, 0) : inertiaOf(compound_, mass));
    info.m_startWorldTransform = com.toBt();
    info.m_friction = 0.8f;
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(static_cast<PhysicsObject*>(this));
    int flags = body_->getCollisionFlags();
    if (kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // A body without colliders still moves, but touches nothing.
    if (parts_.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body_->setCollisionFlags(flags);
    // Bullet does not read the motion state of a sleeping kinematic body, so this one must stay
    // awake to follow its object.
    if (kinematic_) body_->setActivationState(DISABLE_DEACTIVATION);

    using namespace collision_groups;
    world_.addRigidBody(body_.get(), kinematic_ ? kKinematic : kDynamic, kinematic_ ? kKinematicMask : kDynamicMask);
    if (!kinematic_) {
        // Has to come after addRigidBody, which gives the body the world's gravity and would undo
        // useGravity being off.
        applyMassAndDamping();
        body_->setLinearVelocity(toBt(rigidbody.velocity));
        body_->setAngularVelocity(toBt(rigidbody.angularVelocity));
        if (!parts.wheels.empty()) vehicle_ = std::make_unique<VehicleRig>(world_, *body_, com, parts.wheels);
    }
    // Equal copies keep the first applyPending from taking the starting velocities for a change
    // made by code.
    rigidbody.writtenVelocity = rigidbody.velocity;
    rigidbody.writtenAngularVelocity = rigidbody.angularVelocity;
    rigidbody.worldCenterOfMass = com.position;
    seenVersion_ = object()->transform().version();
}

PhysicsBody::~PhysicsBody() {
    // The vehicle was built on the body, so it goes first; the body then leaves the world before
    // the members free it and its shape.
    vehicle_.reset();
    world_.removeRigidBody(body_.get());
}

bool PhysicsBody::builtFrom(const Rigidbody& rigidbody, const Parts& parts) const {
    if (rigidbody_.get() != &rigidbody || kinematic_ != rigidbody.isKinematic) return false;
    if (parts.solids.size() != parts_.size()) return false;
    // Order counts, since a part's position in the list is also its child index in the compound.
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].slot.collider() != parts.solids[i]) return false;
    // The constructor builds no vehicle for a kinematic body, so a change of wheels does not call
    // for a new one.
    if (kinematic_) return true;
    return vehicle_ ? vehicle_->hasWheels(parts.wheels) : parts.wheels.empty();
}

Object* PhysicsBody::object() const {
    Rigidbody* rb = rigidbody_.get();
    return rb ? &rb->object() : nullptr;
}

// Needs a living Rigidbody, as centreOfMass() does; beforeStep, afterStep and stop return early
// without one.
Pose PhysicsBody::objectPose() const { return Pose::of(object()->transform()); }

Pose PhysicsBody::centreOfMass() const {
    Rigidbody& rb = *rigidbody_.get();
    // The offset is scaled but not rotated: (0, 1, 0) on an object scaled by 2 becomes (0, 2, 0),
    // with identity rotation.
    return {rb.centerOfMass * rb.transform().lossyScale(), glm::quat(1, 0, 0, 0)};
}

void PhysicsBody::buildCompound() {
    while (compound_.getNumChildShapes() > 0) compound_.removeChildShapeByIndex(compound_.getNumChildShapes() - 1);
    // Children are added in the order of parts_, which colliderAt, shapeAt and
    // updateChildTransform rely on to use one index for both.
    for (Part& part : parts_) compound_.addChildShape(part.local.toBt(), &part.slot.shape());
}

bool PhysicsBody::modeChanged() const {
    Rigidbody* rb = rigidbody_.get();
    return rb && rb->isKinematic != kinematic_;
}

void PhysicsBody::beforeStep(float dt) {
    if (!rigidbody_.get()) return;
    followParts();
    followTransform();
    if (kinematic_) return;
    // Comes before applyPending, which turns accelerations into forces with the mass updated here.
    applyMassAndDamping();
    applyPending();
    if (vehicle_) vehicle_->beforeStep(dt);
}

void PhysicsBody::followParts() {
    bool reshaped = false, moved = false;
    Pose com = objectPose() * centreOfMass();
    for (int i = 0; i < static_cast<int>(parts_.size()); ++i) {
        Part& part = parts_[i];
        if (part.slot.reshape()) reshaped = true;
        if (!part.slot.moved() || !part.slot.collider()) continue;
        Pose local = com.inverse() * colliderPose(*part.slot.collider());
        // When the whole object moves, its colliders keep their pose relative to the centre of
        // mass and stop here, so the compound is left alone.
        if (local.near(part.local, kPoseTolerance)) continue;
        part.local = local;
        // After a reshape the whole compound is built again below from the stored local poses, so
        // updating single children would be wasted work.
        if (!reshaped) compound_.updateChildTransform(i, local.toBt(), true);
        moved = true;
    }
    if (reshaped) {
        buildCompound();
        if (!kinematic_) {
            float mass = std::max(kLeastMass, mass_);
            body_->setMassProps(mass, inertiaOf(compound_, mass));
            body_->updateInertiaTensor();
        }
    }
    if (reshaped || moved) world_.updateSingleAabb(body_.get());
}

void PhysicsBody::followTransform() {
    std::uint64_t version = object()->transform().version();
    // writeBack records the version of its own write, so a different version here means the object
    // was moved by something else.
    if (version == seenVersion_) return;
    seenVersion_ = version;
    btTransform pose = (objectPose() * centreOfMass()).toBt();
    motion_.setWorldTransform(pose);   // a kinematic body takes it up in the step
    if (kinematic_) return;
    body_->setWorldTransform(pose);
    // Bullet keeps a separate interpolation pose; both are set so that neither stays at the old
    // place.
    body_->setInterpolationWorldTransform(pose);
    body_->activate(true);
    world_.updateSingleAabb(body_.get());
}

void PhysicsBody::applyMassAndDamping() {
    Rigidbody& rb = *rigidbody_.get();
    // The unclamped mass is what gets compared, so a mass of 0 is not seen as a new change at each
    // step.
    if (rb.mass != mass_) {
        mass_ = rb.mass;
        float mass = std::max(kLeastMass, mass_);
        body_->setMassProps(mass, inertiaOf(compound_, mass));
        body_->updateInertiaTensor();
    }
    body_->setDamping(std::clamp(rb.drag, 0.0f, 1.0f), std::clamp(rb.angularDrag, 0.0f, 1.0f));
    body_->setGravity(rb.useGravity ? world_.getGravity() : btVector3(0, 0, 0));
}

void PhysicsBody::applyPending() {
    Rigidbody& rb = *rigidbody_.get();
    // afterStep leaves both copies equal, so a difference means code has set a velocity since.
    if (rb.velocity != rb.writtenVelocity || rb.angularVelocity != rb.writtenAngularVelocity) {
        body_->setLinearVelocity(toBt(rb.velocity));
        body_->setAngularVelocity(toBt(rb.angularVelocity));
        body_->activate(true);
    }
    // An acceleration of 2 on a mass of 5 adds a force of 10. Both sums are cleared below, so a
    // force not set again lasts one step.
    glm::vec3 force = rb.pendingForce + rb.pendingAcceleration * std::max(kLeastMass, mass_);
    if (force != glm::vec3(0)) {
        body_->applyCentralForce(toBt(force));
        body_->activate(true);
    }
    rb.pendingForce = rb.pendingAcceleration = glm::vec3(0);
}

void PhysicsBody::afterStep(float dt) {
    Rigidbody* rb = rigidbody_.get();
    if (!rb) return;
    if (kinematic_) {
        // Bullet works out a kinematic body's velocity from how far its pose moved in the step;
        // the Rigidbody just reports it.
        rb->velocity = rb->writtenVelocity = toGlm(body_->getLinearVelocity());
        rb->angularVelocity = rb->writtenAngularVelocity = toGlm(body_->getAngularVelocity());
        return;
    }
    if (body_->isActive()) writeBack(dt);
    else rb->velocity = rb->writtenVelocity = rb->angularVelocity = rb->writtenAngularVelocity = glm::vec3(0);
}

void PhysicsBody::writeBack(float dt) {
    Rigidbody& rb = *rigidbody_.get();
    Pose com = Pose::of(body_->getWorldTransform());
    // Undoes the offset: with the centre of mass 1 above an unrotated object, a body at height 3
    // puts the object at height 2.
    Pose pose = com * centreOfMass().inverse();
    object()->transform().setPositionAndRotation(pose.position, pose.rotation);
    // Read after the write; otherwise followTransform would take this pose for a move by code and
    // wake the body at each step.
    seenVersion_ = object()->transform().version();
    rb.velocity = rb.writtenVelocity = toGlm(body_->getLinearVelocity());
    rb.angularVelocity = rb.writtenAngularVelocity = toGlm(body_->getAngularVelocity());
    rb.worldCenterOfMass = com.position;
    if (vehicle_) vehicle_->afterStep(dt);
}

void PhysicsBody::stop() {
    Rigidbody* rb = rigidbody_.get();
    if (!rb) return;
    // Marks the transform as taken up, so the next followTransform does not apply the same move
    // again.
    seenVersion_ = object()->transform().version();
    btTransform pose = (objectPose() * centreOfMass()).toBt();
    motion_.setWorldTransform(pose);
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->clearForces();
    world_.updateSingleAabb(body_.get());
    rb->velocity = rb->writtenVelocity = rb->angularVelocity = rb->writtenAngularVelocity = glm::vec3(0);
    rb->pendingAcceleration = rb->pendingForce = glm::vec3(0);
    if (vehicle_) vehicle_->reset();
}

Collider* PhysicsBody::colliderAt(int childIndex) const {
    if (childIndex >= 0 && childIndex < static_cast<int>(parts_.size())) return parts_[childIndex].slot.collider();
    // An index outside the list, such as -1, is still clear when there is just one part; with more
    // it gives null.
    return parts_.size() == 1 ? parts_[0].slot.collider() : nullptr;
}

WorldShape PhysicsBody::shapeAt(int index) const {
    const Part& part = parts_[static_cast<std::size_t>(index)];
    return {part.slot.collider(), &part.slot.shape(), body_->getWorldTransform() * compound_.getChildTransform(index)};
}

}  // namespace engine
