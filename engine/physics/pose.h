// Pose: a position and a rotation, and the conversions between the engine's math (GLM)
// and Bullet's. Both use the same axes, so values pass through unchanged.
#pragma once
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"

namespace engine {

inline btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};

    Pose operator*(const Pose& local) const { return {position + rotation * local.position, rotation * local.rotation}; }
    Pose inverse() const {
        glm::quat inv = glm::inverse(rotation);
        return {inv * -position, inv};
    }
    btTransform toBt() const { return btTransform(engine::toBt(rotation), engine::toBt(position)); }
    static Pose of(const btTransform& t) { return {toGlm(t.getOrigin()), toGlm(t.getRotation())}; }
    static Pose of(const Transform& t) { return {t.position(), t.rotation()}; }
    bool near(const Pose& other, float tolerance) const {
        return glm::all(glm::lessThanEqual(glm::abs(position - other.position), glm::vec3(tolerance))) &&
               std::abs(glm::dot(rotation, other.rotation)) >= 1 - tolerance * tolerance;
    }
};

}  // namespace engine
