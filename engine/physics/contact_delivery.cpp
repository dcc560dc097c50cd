/*
 * Works out which objects hear of a contact and calls the hook on their active behaviours. Both
 * sides' recipients, and for collisions both Collision records, are settled before the first hook
 * runs, because a hook may change the scene. Side a is told before side b. Recipients and
 * listeners are held as refs and looked up again before use, so those destroyed along the way are
 * skipped.
 */
#include "engine/physics/contact_delivery.h"

#include <array>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

// The objects one side's notifications go to: one or two, in order.
struct Recipients {
    // Room for two is enough: the functions that fill it add one object, then at most one more.
    std::array<ObjectRef, 2> objects;
    std::size_t count = 0;
    void add(Object& o) { objects[count++] = &o; }
};

// The collider's object, then its body's.
Recipients recipients(Object& colliderObject, Rigidbody* body) {
    Recipients out;
    out.add(colliderObject);
    // A collider on its body's own object gives one entry; two would call the same behaviours
    // twice.
    if (body && &body->object() != &colliderObject) out.add(body->object());
    return out;
}

// Hooks may add or remove components and objects: collect first, then call the living.
// The list's storage is reused from call to call (a call made from a hook gets its own).
template <class Call>
void notify(const Recipients& to, Call&& call) {
    static std::vector<Ref<Behaviour>> spare;
    // Moving the storage out leaves `spare` empty, so a nested call cannot clear the list being
    // walked here.
    std::vector<Ref<Behaviour>> listeners = std::move(spare);
    listeners.clear();
    for (std::size_t i = 0; i < to.count; ++i)
        if (Object* o = to.objects[i].get())
            for (const auto& c : o->components())
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) listeners.emplace_back(b);
    // The enabled state is checked just before each call, so a listener switched off by an earlier
    // hook is not called.
    for (const auto& ref : listeners)
        if (Behaviour* b = ref.get(); b && b->isActiveAndEnabled()) call(*b);
    listeners.clear();
    spare = std::move(listeners);
}

template <class Hook>
void deliverTrigger(Collider& a, Collider& b, Hook hook) {
    // A hook may destroy either collider; the listeners still waiting to hear about that one are
    // then passed over.
    Ref<Collider> aRef(&a), bRef(&b);
    auto toA = recipients(a.object(), a.attachedRigidbody());
    auto toB = recipients(b.object(), b.attachedRigidbody());
    notify(toA, [&](Behaviour& listener) {
        if (Collider* other = bRef.get()) (listener.*hook)(*other);
    });
    notify(toB, [&](Behaviour& listener) {
        if (Collider* other = aRef.get()) (listener.*hook)(*other);
    });
}

Collision describe(Object& other, Collider* otherCollider, const glm::vec3& point, const glm::vec3& normal) {
    Collision c;
    c.collider = otherCollider;
    // A side without a collider looks for its body from the object itself.
    c.rigidbody = otherCollider ? otherCollider->attachedRigidbody() : other.getComponentInParent<Rigidbody>();
    c.gameObject = c.rigidbody ? &c.rigidbody->object() : &other;
    c.point = point;
    c.normal = normal;
    return c;
}

// A body's side: its body's object first, then the collider's own object.
Recipients bodySide(Object& object, Collider* collider) {
    Object& colliderObject = collider ? collider->object() : object;
    Rigidbody* body = collider ? collider->attachedRigidbody() : object.getComponentInParent<Rigidbody>();
    Recipients out;
    out.add(body ? body->object() : colliderObject);
    if (out.objects[0].get() != &colliderObject) out.add(colliderObject);
    return out;
}

}  // namespace

void deliverTriggerEnter(Collider& a, Collider& b) { deliverTrigger(a, b, &Behaviour::onTriggerEnter); }
void deliverTriggerExit(Collider& a, Collider& b) { deliverTrigger(a, b, &Behaviour::onTriggerExit); }

void deliverCollisionEnter(Object& a, Collider* aCollider, Object& b, Collider* bCollider, const glm::vec3& point,
                           const glm::vec3& normal) {
    // aboutB goes to a's listeners and aboutA to b's. The given normal points toward a, so b's
    // copy is flipped.
    Collision aboutB = describe(b, bCollider, point, normal);
    Collision aboutA = describe(a, aCollider, point, -normal);
    // A side without a body counts as standing still. With a moving at 5 along x and b at 2, a's
    // listeners get 3 and b's get -3.
    glm::vec3 aVelocity = aboutA.rigidbody ? aboutA.rigidbody->pointVelocity(point) : glm::vec3(0);
    glm::vec3 bVelocity = aboutB.rigidbody ? aboutB.rigidbody->pointVelocity(point) : glm::vec3(0);
    aboutB.relativeVelocity = aVelocity - bVelocity;
    aboutA.relativeVelocity = bVelocity - aVelocity;
    auto toA = bodySide(a, aCollider);
    auto toB = bodySide(b, bCollider);
    ObjectRef aRef(&a), bRef(&b);
    notify(toA, [&](Behaviour& listener) {
        if (bRef.get()) listener.onCollisionEnter(aboutB);
    });
    notify(toB, [&](Behaviour& listener) {
        if (aRef.get()) listener.onCollisionEnter(aboutA);
    });
}

}  // namespace engine
