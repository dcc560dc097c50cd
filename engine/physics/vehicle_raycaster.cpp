/*
 * Finds the nearest box or sphere surface a wheel's ray meets. castRay() lets the broadphase fill
 * the candidate list, then runs each candidate's shapes through rayBox() or raySphere(), which
 * share one Hit and overwrite it only with a nearer one. Distances are fractions of the segment, 0
 * at `from` and 1 at `to`. Shapes of other types are passed over, and so is a surface the ray
 * starts inside.
 */
#include "engine/physics/vehicle_raycaster.h"

#include <cmath>
#include <vector>

#include "engine/physics/collision_groups.h"
#include "engine/physics/physics_object.h"

namespace engine {

namespace {

// Collects the solid objects whose bounds the ray passes; Bullet's own test is skipped.
struct Candidates : btCollisionWorld::ClosestRayResultCallback {
    Candidates(const btVector3& from, const btVector3& to, const btCollisionObject& self,
               std::vector<const btCollisionObject*>& found)
        : ClosestRayResultCallback(from, to), self(self), found(found) {
        found.clear();
        // Bullet's filter has to agree both ways: the ray's mask must include the object's group,
        // and the object's mask must include kDynamic.
        m_collisionFilterGroup = collision_groups::kDynamic;
        m_collisionFilterMask = collision_groups::kDynamic | collision_groups::kStatic | collision_groups::kKinematic;
    }
    // Collecting is a side effect of the filter question; the constant false is what keeps rayTest
    // from testing the shape itself. Trigger volumes drop out through hasContactResponse().
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object != &self && object->hasContactResponse() && ClosestRayResultCallback::needsCollision(proxy))
            found.push_back(object);
        return false;
    }
    const btCollisionObject& self;
    std::vector<const btCollisionObject*>& found;
};

struct Hit {
    // Lies beyond the segment's end at 1, so the first real hit always replaces it.
    btScalar fraction = 2;
    btVector3 normal{0, 1, 0};
};

// Slab test in the box's own frame; a ray starting inside the box does not hit it.
void rayBox(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to, Hit& hit) {
    btTransform inv = pose.inverse();
    btVector3 o = inv * from;
    btVector3 d = inv.getBasis() * (to - from);
    btVector3 half = box.getHalfExtentsWithMargin();
    // The interval starts as the whole segment and each axis narrows it. `axis` remembers the face
    // entered last, and -1 means none was.
    btScalar enter = 0, leave = 1;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces cannot cross them: it misses if it starts outside
        // them, otherwise the axis sets no limit. This also avoids dividing by almost zero.
        if (std::abs(d[i]) < 1e-9f) {
            if (std::abs(o[i]) > half[i]) return;
            continue;
        }
        // With half height 1, a ray from y = 3 to y = -1 has o = 3 and d = -4, giving 1 and 0.5.
        // Swapped, it enters at 0.5, and the downward direction makes the normal +y.
        btScalar t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            axis = i;
        }
        leave = std::min(leave, t2);
        if (enter > leave) return;
    }
    // No axis means the start was inside or on the box, as `enter` never rose above 0.
    if (axis < 0 || enter >= hit.fraction) return;
    btVector3 n(0, 0, 0);
    n[axis] = d[axis] > 0 ? -1 : 1;
    hit.fraction = enter;
    hit.normal = pose.getBasis() * n;
}

void raySphere(const btSphereShape& sphere, const btTransform& pose, const btVector3& from, const btVector3& to, Hit& hit) {
    btVector3 d = to - from, m = from - pose.getOrigin();
    btScalar a = d.dot(d), b = m.dot(d), c = m.dot(m) - sphere.getRadius() * sphere.getRadius();
    // A negative c means the start is inside the sphere; a tiny a means the segment has no usable
    // length to divide by.
    if (c < 0 || a < 1e-12f) return;
    btScalar disc = b * b - a * c;
    if (disc < 0) return;
    // The smaller root is the near side. For radius 1 at the origin and a ray from y = 3 to y =
    // -1, a = 16, b = -12 and c = 8, so t = (12 - 4) / 16 = 0.5.
    btScalar t = (-b - std::sqrt(disc)) / a;
    if (t < 0 || t > 1 || t >= hit.fraction) return;
    hit.fraction = t;
    hit.normal = (m + d * t).normalized();
}

}  // namespace

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    Candidates candidates(from, to, self_, candidates_);
    world_.rayTest(from, to, candidates);
    Hit best;
    const btCollisionObject* hitObject = nullptr;
    for (const btCollisionObject* object : candidates_) {
        PhysicsObject* owner = PhysicsObject::of(object);
        if (!owner) continue;
        // The shared fraction only ever falls, so a lower value after this object's shapes means
        // it now owns the nearest hit.
        btScalar before = best.fraction;
        for (int i = 0; i < owner->shapeCount(); ++i) {
            WorldShape s = owner->shapeAt(i);
            if (!s.collider) continue;
            if (s.shape->getShapeType() == BOX_SHAPE_PROXYTYPE)
                rayBox(static_cast<const btBoxShape&>(*s.shape), s.pose, from, to, best);
            else if (s.shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE)
                raySphere(static_cast<const btSphereShape&>(*s.shape), s.pose, from, to, best);
        }
        if (best.fraction < before) hitObject = object;
    }
    // Null tells the vehicle that the wheel has no ground under it; `result` is then left
    // untouched.
    if (!hitObject) return nullptr;
    result.m_hitPointInWorld = from.lerp(to, best.fraction);
    result.m_hitNormalInWorld = best.normal;
    result.m_distFraction = best.fraction;
    return const_cast<btCollisionObject*>(hitObject);
}

}  // namespace engine
