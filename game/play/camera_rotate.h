// CameraRotate: a camera that circles its target by itself, at a fixed pitch and distance,
// turning at a set yaw speed and gliding into place with critically damped smoothing.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class CameraRotate : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "CameraRotate";

    engine::ObjectRef TargetLookAt;
    float Distance = 20;
    float DistanceSmooth = 0.05f;
    float X_Smooth = 0.05f;   // x and z
    float Y_Smooth = 0.1f;
    float height = 35;        // pitch, degrees
    float rotX = 0;           // yaw, degrees
    float speed = 80;         // yaw degrees per scaled second
    float desiredDistance = 0;
    float velDistance = 0;
    glm::vec3 desiredPosition{0};
    float velX = 0;
    float velY = 0;
    float velZ = 0;
    glm::vec3 position{0};

    // The target's position plus (0, 0, -distance) pitched by rotationX, then yawed by rotationY.
    glm::vec3 CalculatePosition(float rotationX, float rotationY, float distance);
    void CalculateDesiredPosition();
    void AngleCalc();
    void UpdatePosition();

    void lateUpdate() override;
    static void reflect(engine::Reflect<CameraRotate>& r);
};

}  // namespace game
