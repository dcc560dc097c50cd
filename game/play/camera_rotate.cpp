/*
 * Moves a camera around a target on a circle whose yaw grows with time. Each late update turns the
 * yaw, works out the wanted point on the circle, eases the stored position toward it and only then
 * moves and aims the object, so each step reads what the one before it wrote. The eased position
 * lives in its own field, not in the transform, so the glide starts from that field's value and
 * not from where the object stands.
 */
#include "game/play/camera_rotate.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/play/smooth_damp.h"

namespace game {

glm::vec3 CameraRotate::CalculatePosition(float rotationX, float rotationY, float distance) {
    float p = glm::radians(rotationX);
    float q = glm::radians(rotationY);
    // Pitch splits the distance into height and ground radius, and yaw turns the radius. With
    // pitch 35 and distance 20, the height is about 11.5 and the radius 16.4: yaw 0 gives (0,
    // 11.5, -16.4), yaw 90 gives (-16.4, 11.5, 0).
    glm::vec3 offset{-distance * std::cos(p) * std::sin(q), distance * std::sin(p),
                     -distance * std::cos(p) * std::cos(q)};
    // Without a target the circle is centred on the world origin; lateUpdate returns before that
    // case, so it concerns direct calls only.
    auto* target = TargetLookAt.get();
    return (target ? target->transform().position() : glm::vec3(0)) + offset;
}

void CameraRotate::CalculateDesiredPosition() { desiredPosition = CalculatePosition(height, rotX, Distance); }

// The yaw is not wrapped at 360: sine and cosine repeat, so 365 gives the same point as 5.
void CameraRotate::AngleCalc() { rotX += engine().time().deltaTime * speed; }

void CameraRotate::UpdatePosition() {
    float dt = engine().time().deltaTime;
    position.x = smoothDamp(position.x, desiredPosition.x, velX, X_Smooth, dt);
    position.y = smoothDamp(position.y, desiredPosition.y, velY, Y_Smooth, dt);
    // z shares X_Smooth so that both ground axes ease alike; each axis still needs its own
    // velocity.
    position.z = smoothDamp(position.z, desiredPosition.z, velZ, X_Smooth, dt);
}

void CameraRotate::lateUpdate() {
    auto* target = TargetLookAt.get();
    if (!target) return;
    AngleCalc();
    CalculateDesiredPosition();
    UpdatePosition();
    transform().setPosition(position);
    // Aim after moving, since the direction depends on the new place.
    transform().lookAt(target->transform().position());
}

void CameraRotate::reflect(engine::Reflect<CameraRotate>& r) {
    r.field("TargetLookAt", &CameraRotate::TargetLookAt)
        .field("Distance", &CameraRotate::Distance)
        .field("DistanceSmooth", &CameraRotate::DistanceSmooth)
        .field("X_Smooth", &CameraRotate::X_Smooth)
        .field("Y_Smooth", &CameraRotate::Y_Smooth)
        .field("height", &CameraRotate::height)
        .field("rotX", &CameraRotate::rotX)
        .field("speed", &CameraRotate::speed)
        .field("desiredDistance", &CameraRotate::desiredDistance)
        .field("velDistance", &CameraRotate::velDistance)
        .field("desiredPosition", &CameraRotate::desiredPosition)
        .field("velX", &CameraRotate::velX)
        .field("velY", &CameraRotate::velY)
        .field("velZ", &CameraRotate::velZ)
        .field("position", &CameraRotate::position)
        .op("CalculatePosition", &CameraRotate::CalculatePosition)
        .op("CalculateDesiredPosition", &CameraRotate::CalculateDesiredPosition)
        .op("AngleCalc", &CameraRotate::AngleCalc)
        .op("UpdatePosition", &CameraRotate::UpdatePosition);
}

}  // namespace game
