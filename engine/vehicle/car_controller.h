// CarController: the vehicle controller. It drives the raycast vehicle that its body's
// wheel colliders make: throttle and brake torques, steering, gear direction (0 drive,
// 1 reverse) and a top speed per direction. Without throttle the car coasts, and below
// `holdSpeed` it is held still, so a player can creep into a bay and stop on the spot.
// While `canControl` is false it ignores the driving input. Disabled, it does not drive
// at all: its body turns kinematic and follows the transform (a turntable carries it).
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/vehicle/drive_input.h"

namespace engine {

class Rigidbody;
class WheelCollider;

class CarController : public Behaviour {
public:
    static constexpr const char* kTypeName = "CarController";
    enum class DriveWheels { Front, Rear, All };

    bool canControl = true;
    float engineTorque = 1800;         // N m at the driven wheels in total, full throttle
    float brakeTorque = 1200;          // N m per wheel, full brake
    float maxSteerAngle = 35;          // degrees, at a standstill
    float highSpeedSteerAngle = 10;    // degrees, at top speed
    float steerSpeed = 3;              // full locks per second the front wheels turn
    float topSpeed = 90;               // km/h, forward
    float reverseTopSpeed = 20;        // km/h, backward
    float rollingResistance = 40;      // N m per wheel while coasting
    float holdSpeed = 5;               // km/h: slower than this, without throttle, it holds
    DriveWheels driveWheels = DriveWheels::All;
    int direction = 0;                 // gear: 0 drive, 1 reverse
    float speed = 0;                   // km/h, read only

    // The input used at the last step, read only.
    float gasInput = 0;
    float brakeInput = 0;
    float steerInput = 0;

    float forwardSpeed() const;        // m/s along the car's nose, negative backward
    float steerAngle() const { return steer_; }   // degrees the front wheels stand at, + right
    void setDirection(int gear);       // 0 drive, 1 reverse; anything else is ignored
    void changeDirection() { setDirection(1 - direction); }
    // Run by the vehicle system before each physics step with the step's driving input.
    void fixedStep(float dt, const DriveInput& offered);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    static void reflect(Reflect<CarController>& r);

private:
    struct Wheel {
        Ref<WheelCollider> collider;
        bool front;
    };
    Rigidbody* body();
    void findWheels();
    void applyDrive(const DriveInput& in, float dt);
    float steerTowards(float wanted, float dt);

    Ref<Rigidbody> body_;
    std::vector<Wheel> wheels_;
    std::uint64_t wheelsFor_ = ~0ull;   // structure version the wheels were found at
    float steer_ = 0;                   // degrees the front wheels stand at
    bool madeKinematic_ = false;
};

std::span<const EnumName> enumNames(CarController::DriveWheels);

}  // namespace engine
