/*
 * Places the chase camera once per frame from the car's position, a smoothed copy of its heading
 * and the orbit angles that drags leave behind. The drag methods only change those angles;
 * lateUpdate turns them into a position. setTarget clears placed_, so the next lateUpdate jumps to
 * the car instead of easing.
 */
#include "engine/vehicle/car_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/vehicle/car_controller.h"

namespace engine {

namespace {
constexpr float kDegrees = 180.0f / 3.14159265f;
constexpr float kLowestPitch = -10, kHighestPitch = 60;

float yawOf(const glm::vec3& forward) { return std::atan2(forward.x, forward.z) * kDegrees; }
}  // namespace

void CarCamera::setTarget(CarController* controller) {
    target.reset(controller);
    placed_ = false;   // a new car: cut to it
}

// beginOrbit must store the press position first, or the first move is measured from an old drag.
void CarCamera::orbitTo(float x, float y) {
    orbit(x - lastDrag_.x, y - lastDrag_.y);
    lastDrag_ = {x, y};
}

void CarCamera::orbit(float dx, float dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return;
    // Wrapped to -180..180: at 170 degrees, a 100 pixel drag adds 30 and gives -160.
    orbitYaw = std::remainder(orbitYaw + dx * orbitSpeed, 360.0f);
    orbitPitch = std::clamp(orbitPitch - dy * orbitSpeed, kLowestPitch, kHighestPitch);
}

void CarCamera::lateUpdate() {
    CarController* car = target.get();
    if (!car) return;
    const Transform& t = car->transform();
    float carYaw = yawOf(t.forward());
    float dt = engine().time().unscaledDeltaTime;
    // Exponential easing keeps the catch-up rate independent of frame rate: a 1/60 s frame at
    // followSpeed 6 gives about 0.095.
    float blend = placed_ ? 1 - std::exp(-followSpeed * dt) : 1;
    // The remainder takes the short way round: from 350 to 10 it turns +20, not -340.
    heading_ += std::remainder(carYaw - heading_, 360.0f) * blend;

    float pitch = std::atan2(height, distance) * kDegrees + orbitPitch;
    // Orbiting keeps this range: height 2.2 and distance 6 give about 6.4 m.
    float range = std::hypot(height, distance);
    glm::vec3 offset = quatFromEuler({pitch, heading_ + orbitYaw, 0}) * glm::vec3(0, 0, -range);
    glm::vec3 wanted = t.position() + offset;
    glm::vec3 now = placed_ ? transform().position() : wanted;
    transform().setPosition(now + (wanted - now) * blend);
    transform().lookAt(t.position() + glm::vec3(0, lookHeight, 0));
    placed_ = true;
}

void CarCamera::reflect(Reflect<CarCamera>& r) {
    r.field("target", &CarCamera::target)
        .field("distance", &CarCamera::distance)
        .field("height", &CarCamera::height)
        .field("lookHeight", &CarCamera::lookHeight)
        .field("followSpeed", &CarCamera::followSpeed)
        .field("orbitSpeed", &CarCamera::orbitSpeed)
        .field("orbitYaw", &CarCamera::orbitYaw)
        .field("orbitPitch", &CarCamera::orbitPitch)
        .op("setTarget", &CarCamera::setTarget)
        .op("orbit", &CarCamera::orbit)
        .op("beginOrbit", &CarCamera::beginOrbit)
        .op("orbitTo", &CarCamera::orbitTo)
        .op("resetOrbit", &CarCamera::resetOrbit);
}

}  // namespace engine
