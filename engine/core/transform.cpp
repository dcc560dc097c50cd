/*
 * Holds position, rotation and scale relative to the parent and derives world values from them on
 * demand. The setters all end in invalidate, which marks this transform and everything below it,
 * and localToWorld rebuilds a marked matrix when it is next asked for. World setters convert into
 * the parent's space and then use the local ones, so no change bypasses the marking.
 */
#include "engine/core/transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"

namespace engine {

namespace {
// One counter serves all transforms, so no two changes share a version number.
std::uint64_t nextVersion = 0;

float wrapDegrees(float d) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below. A value a hair under 360 is
    // rounding noise and reads as 0.
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0;
    return d;
}
}  // namespace

glm::quat quatFromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    // The rightmost turn applies first: roll about z, then pitch about x, then heading about y.
    // eulerFromQuat undoes exactly this order.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 eulerFromQuat(const glm::quat& rotation) {
    glm::quat q = glm::normalize(rotation);
    glm::vec3 f = q * glm::vec3(0, 0, 1);
    glm::vec3 r = q * glm::vec3(1, 0, 0);
    glm::vec3 u = q * glm::vec3(0, 1, 0);
    // The clamp keeps rounding just past 1 from making asin return NaN.
    float x = std::asin(glm::clamp(-f.y, -1.0f, 1.0f));
    float y, z;
    if (std::abs(f.y) < 0.9999f) {
        y = std::atan2(f.x, f.z);
        z = std::atan2(r.y, u.y);
    } else {   // looking straight up or down: fold the roll into the heading
        // Here f.x and f.z are nearly zero and give no usable heading, so it is taken from the
        // right axis instead.
        y = std::atan2(-r.z, r.x);
        z = 0;
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

Transform* Transform::parent() const {
    Object* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::setLocalPosition(const glm::vec3& p) {
    position_ = p;
    invalidate();
}

void Transform::setLocalRotation(const glm::quat& q) {
    // Normalizing on every set keeps rounding from building up over repeated rotate calls.
    rotation_ = glm::normalize(q);
    invalidate();
}

void Transform::setLocalScale(const glm::vec3& s) {
    scale_ = s;
    invalidate();
}

void Transform::invalidate() {
    worldDirty_ = true;
    version_ = ++nextVersion;
    watches_.notify();
    // Children's world matrices contain this one, so the whole subtree is marked. The walk goes on
    // through transforms already dirty, so their versions and watchers follow each change.
    for (const auto& child : owner_.children()) child->transform().invalidate();
}

const glm::mat4& Transform::localToWorld() const {
    if (worldDirty_) {
        // A point is scaled first, then rotated, then moved, and after that taken through the
        // parent's matrix, which is itself rebuilt if dirty.
        glm::mat4 local = glm::translate(glm::mat4(1), position_) * glm::mat4_cast(rotation_) *
                          glm::scale(glm::mat4(1), scale_);
        Transform* p = parent();
        world_ = p ? p->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

glm::quat Transform::rotation() const {
    Transform* p = parent();
    // Composed from the rotations alone, so scale in the parents does not affect it.
    return p ? p->rotation() * rotation_ : rotation_;
}

glm::vec3 Transform::lossyScale() const {
    const glm::mat4& m = localToWorld();
    // The lengths of the matrix's axis columns: a scale of 3 under a parent of 2 gives 6. Lengths
    // have no sign, so a mirrored axis reads as positive.
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

void Transform::setPosition(const glm::vec3& world) {
    Transform* p = parent();
    setLocalPosition(p ? glm::vec3(p->worldToLocal() * glm::vec4(world, 1)) : world);
}

void Transform::setRotation(const glm::quat& world) {
    Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    setLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

void Transform::setPositionAndRotation(const glm::vec3& world, const glm::quat& worldRotation) {
    setPosition(world);
    setRotation(worldRotation);
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1));
}

void Transform::rotate(const glm::vec3& localEulerDegrees) {
    // Multiplying on the right turns about the object's own axes, not the parent's.
    setLocalRotation(rotation_ * quatFromEuler(localEulerDegrees));
}

void Transform::lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 dir = worldTarget - position();
    // A target at our own position gives no direction, so the rotation stays as it was.
    if (glm::length(dir) < 1e-6f) return;
    glm::vec3 z = glm::normalize(dir);
    glm::vec3 x = glm::cross(worldUp, z);
    // The cross product vanishes when the view runs along worldUp. Looking along (0, 1, 0) with
    // the same up then gives x = (-1, 0, 0) and y = (0, 0, 1).
    if (glm::length(x) < 1e-6f) x = glm::cross(glm::vec3(0, 0, 1), z);   // looking along up
    x = glm::normalize(x);
    // Both inputs are unit length and perpendicular, so y is too, and the three columns form a
    // pure rotation.
    glm::vec3 y = glm::cross(z, x);
    setRotation(glm::quat_cast(glm::mat3(x, y, z)));
}

}  // namespace engine
