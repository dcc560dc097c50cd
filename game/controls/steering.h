// Steering: a round wheel image on the screen that a finger turns. Up to
// steeringWheelMaximumsteerAngle either way while held, back to the centre by a fixed step
// per frame once the drag ends. Publishes the angle, a normalised value in hundredths
// (`input`) and whether the wheel is held.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class CanvasGroup;
class EventTrigger;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class Steering : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Steering";

    float input = 0;                                 // -1..1 in steps of 0.01, positive right
    float steeringWheelAngle = 0;                    // degrees, positive clockwise
    float steeringWheelMaximumsteerAngle = 270;      // degrees either way
    float steeringWheelResetPosSpeed = 20;           // degrees per frame back to the centre
    float steeringWheelCenterDeadZoneRadius = 5;     // screen pixels

    float GetSteeringWheelInput();                   // the present angle, normalised and rounded
    bool isSteeringWheelPressed();
    void SteeringWheelControlling();                 // one frame's turn or return

    // Direction of a screen point seen from the centre, unsigned: 0 above, 180 below.
    static float fingerAngle(glm::vec2 center, glm::vec2 point);

    void awake() override;
    void update() override;
    void onDisable() override;

    static void reflect(engine::Reflect<Steering>& r);

private:
    void SteeringWheelInit();
    void SteeringWheelEventsInit();
    void pressed(glm::vec2 at);
    void dragged(glm::vec2 at);
    void released();
    void followFinger();
    void returnToCentre();

    engine::ObjectRef steeringWheelGameObject;
    engine::ComponentRef<engine::Image> steeringWheelTexture;
    engine::ComponentRef<engine::RectTransform> steeringWheelRect;
    engine::ComponentRef<engine::CanvasGroup> steeringWheelCanvasGroup;
    float steeringWheelTempAngle = 0;
    float steeringWheelNewAngle = 0;
    bool steeringWheelPressed = false;
    glm::vec2 steeringWheelCenter{0};
    glm::vec2 steeringWheelTouchPos{0};
    engine::ComponentRef<engine::EventTrigger> eventTrigger;
};

}  // namespace game
