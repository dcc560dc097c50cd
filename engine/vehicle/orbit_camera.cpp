/*
 * Moves the camera object on a sphere around the target. Drags and the slow turn both write yaw,
 * and lateUpdate makes a position from yaw, pitch and distance. Without a target the camera stays
 * put and the slow turn waits too.
 */
#include "engine/vehicle/orbit_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace engine {

void OrbitCamera::orbit(float dx, float dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return;
    yaw = std::remainder(yaw + dx * orbitSpeed, 360.0f);
    // std::clamp requires minPitch to be no greater than maxPitch.
    pitch = std::clamp(pitch - dy * orbitSpeed, minPitch, maxPitch);
}

void OrbitCamera::lateUpdate() {
    Object* centre = target.get();
    if (!centre) return;
    yaw = std::remainder(yaw + rotationSpeed * engine().time().unscaledDeltaTime, 360.0f);
    glm::vec3 focus = centre->transform().position();
    // The 0.1 m minimum keeps the camera off the focus point, where lookAt would have no
    // direction.
    glm::vec3 offset = quatFromEuler({pitch, yaw, 0}) * glm::vec3(0, 0, -std::max(0.1f, distance));
    transform().setPosition(focus + offset);
    transform().lookAt(focus);
}

void OrbitCamera::reflect(Reflect<OrbitCamera>& r) {
    r.field("target", &OrbitCamera::target)
        .field("distance", &OrbitCamera::distance)
        .field("pitch", &OrbitCamera::pitch)
        .field("yaw", &OrbitCamera::yaw)
        .field("rotationSpeed", &OrbitCamera::rotationSpeed)
        .field("orbitSpeed", &OrbitCamera::orbitSpeed)
        .field("minPitch", &OrbitCamera::minPitch)
        .field("maxPitch", &OrbitCamera::maxPitch)
        .op("setTarget", &OrbitCamera::setTarget)
        .op("orbit", &OrbitCamera::orbit);
}

}  // namespace engine
