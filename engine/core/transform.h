// Transform: an object's place in the hierarchy and in space. Local position, rotation
// (quaternion) and scale; the world matrix is cached and recomputed after a change.
// Coordinates: +X right, +Y up, +Z forward, left-handed rotations, Euler degrees applied
// Z, then X, then Y.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/change_watch_list.h"

namespace engine {

class Object;

glm::quat quatFromEuler(const glm::vec3& degrees);   // Z, then X, then Y
glm::vec3 eulerFromQuat(const glm::quat& rotation);  // degrees, each in [0, 360)

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return owner_; }
    Transform* parent() const;

    const glm::vec3& localPosition() const { return position_; }
    const glm::quat& localRotation() const { return rotation_; }
    const glm::vec3& localScale() const { return scale_; }
    glm::vec3 localEulerAngles() const { return eulerFromQuat(rotation_); }
    void setLocalPosition(const glm::vec3& p);
    void setLocalRotation(const glm::quat& q);
    void setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(quatFromEuler(degrees)); }
    void setLocalScale(const glm::vec3& s);

    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    glm::vec3 position() const { return glm::vec3(localToWorld()[3]); }
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& world);
    void setRotation(const glm::quat& world);
    void setEulerAngles(const glm::vec3& degrees) { setRotation(quatFromEuler(degrees)); }
    void setPositionAndRotation(const glm::vec3& world, const glm::quat& rotation);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const { return rotation() * local; }

    void translate(const glm::vec3& world) { setPosition(position() + world); }
    void rotate(const glm::vec3& localEulerDegrees);          // about local axes
    void lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

    // Bumped on every change of this transform or an ancestor; physics and render compare it.
    std::uint64_t version() const { return version_; }
    void invalidate();   // this and every descendant: world matrix stale
    // Told on every change of this transform or an ancestor, for those that must act on a
    // move at once instead of comparing versions of every transform they hold.
    ChangeWatchList& watches() { return watches_; }

private:
    Object& owner_;
    glm::vec3 position_{0};
    glm::quat rotation_{1, 0, 0, 0};
    glm::vec3 scale_{1};
    mutable glm::mat4 world_{1};
    mutable bool worldDirty_ = true;
    std::uint64_t version_ = 0;
    ChangeWatchList watches_;
};

}  // namespace engine
