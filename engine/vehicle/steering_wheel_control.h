// SteeringWheelControl: the on-screen steering wheel of the vehicle package. Dragging a
// finger around the wheel's centre turns it (clockwise steers right); released, it turns
// back to the centre (unless set by setValue). Its value is the steering, -1 (full left) .. 1 (full right). The
// UI's pointer routing calls pointerDown, drag and pointerUp with screen pixels.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class SteeringWheelControl : public Behaviour {
public:
    static constexpr const char* kTypeName = "SteeringWheelControl";
    float value = 0;                      // -1..1
    float maximumSteeringAngle = 270;     // wheel turn for full lock, degrees
    float returnSpeed = 540;              // degrees per unscaled second back to centre
    glm::vec2 center{0};                  // the wheel's centre on screen, pixels
    float angle = 0;                      // degrees, clockwise positive
    bool pressing = false;

    void pointerDown(float x, float y);
    void drag(float x, float y);
    void pointerUp();
    void setValue(float v);               // turns the wheel there and holds it, until a touch

    void update() override;
    void onDisable() override;

    static void reflect(Reflect<SteeringWheelControl>& r);

private:
    void turnTo(float degrees);
    float lastPointerAngle_ = 0;
    bool held_ = false;
};

}  // namespace engine
