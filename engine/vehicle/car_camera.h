// CarCamera: the chase camera of the vehicle package. It follows one CarController from
// behind and above, smoothing both its position and its turn, and looks at the car.
// Dragging the on-screen drag area orbits it around the car (the UI calls orbit).
// It moves its own object; the renderer draws from whichever camera object is active.
#pragma once
#include "engine/core/component.h"

namespace engine {

class CarController;

class CarCamera : public Behaviour {
public:
    static constexpr const char* kTypeName = "CarCamera";
    ComponentRef<CarController> target;
    float distance = 6;          // behind the car, m
    float height = 2.2f;         // above the car, m
    float lookHeight = 0.8f;     // the point looked at, above the car's origin
    float followSpeed = 6;       // 1/s: how fast position and heading catch up
    float orbitSpeed = 0.3f;     // degrees per dragged pixel
    float orbitYaw = 0;          // degrees around the car, from the drag
    float orbitPitch = 0;        // degrees up, from the drag

    void setTarget(CarController* controller);
    void orbit(float dx, float dy);   // a drag by (dx, dy) pixels
    // The drag area reports positions: a press starts there, each drag orbits by the move.
    void beginOrbit(float x, float y) { lastDrag_ = {x, y}; }
    void orbitTo(float x, float y);
    void resetOrbit() { orbitYaw = orbitPitch = 0; }

    void lateUpdate() override;

    static void reflect(Reflect<CarCamera>& r);

private:
    float heading_ = 0;   // smoothed yaw of the car, degrees
    bool placed_ = false;
    glm::vec2 lastDrag_{0};
};

}  // namespace engine
