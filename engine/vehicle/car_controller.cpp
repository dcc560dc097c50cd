/*
 * Turns one step's driving input into motor torque, brake torque and steer angle on the wheel
 * colliders. fixedStep finds the body and wheels, drops the input when control is off and stores
 * the readings; applyDrive then works out the torques and asks steerTowards for the front wheels'
 * angle. Enabling and disabling enlist the car with the vehicle system or dismiss it, and hand the
 * body between physics and its transform. The body and wheel lookups are cached, and forwardSpeed
 * reads only the cached body.
 */
#include "engine/vehicle/car_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/vehicle_system.h"

namespace engine {

namespace {
constexpr float kKmh = 3.6f;
constexpr float kDefaultCarMass = 1200;
constexpr float kHoldBrakeShare = 0.5f;   // of brakeTorque, to hold a stopped car
constexpr float kPressed = 0.01f;

constexpr EnumName kDriveWheelNames[] = {{"Front", 0}, {"Rear", 1}, {"All", 2}};

// Throttle eases off over the last few km/h below the top speed, so the car settles on it.
float topSpeedTaper(float along, float limit) {
    // At a limit of 25 m/s the band is 1.25 m/s: full throttle up to 23.75, half at 24.375, none
    // from 25. The 0.5 keeps the divisor above zero when the limit is 0. Rolling against the gear
    // makes `along` negative, which clamps to a full 1.
    float band = 0.03f * limit + 0.5f;
    return std::clamp((limit - along) / band, 0.0f, 1.0f);
}
}  // namespace

std::span<const EnumName> enumNames(CarController::DriveWheels) { return kDriveWheelNames; }

// fixedStep does nothing without a body, so a car lacking one gets a default of 1200 kg.
void CarController::awake() {
    if (object().getComponent<Rigidbody>()) return;
    engine().log().write("CarController on '" + object().path() + "' has no Rigidbody; added one");
    object().addComponent<Rigidbody>().mass = kDefaultCarMass;
}

void CarController::onEnable() {
    // Only a body that onDisable made kinematic is released; one that was kinematic already stays
    // so.
    if (Rigidbody* rb = body(); rb && madeKinematic_) rb->isKinematic = false;
    madeKinematic_ = false;
    if (auto* vehicles = engine().system<VehicleSystem>()) vehicles->enlist(*this);
    else reportMissing("vehicle system (installVehicle)");
}

void CarController::onDisable() {
    if (auto* vehicles = engine().system<VehicleSystem>()) vehicles->dismiss(*this);
    for (auto& wheel : wheels_)
        if (WheelCollider* w = wheel.collider.get()) w->motorTorque = w->brakeTorque = w->steerAngle = 0;
    // Not driving: the body follows the transform, so whatever carries the car moves it.
    if (Rigidbody* rb = body(); rb && !rb->isKinematic) {
        rb->isKinematic = true;
        madeKinematic_ = true;
    }
}

void CarController::update() {
    Input& input = engine().input();
    if (canControl && (input.getKeyDown("r") || (input.gamepad().connected && input.gamepad().buttons.contains("y"))))
        changeDirection();
}

Rigidbody* CarController::body() {
    if (!body_.get()) body_.reset(object().getComponent<Rigidbody>());
    return body_.get();
}

// Reads 0 until body() has filled the cache, which this const method does not do itself.
float CarController::forwardSpeed() const {
    const Rigidbody* rb = body_.get();
    return rb ? glm::dot(rb->velocity, transform().forward()) : 0.0f;
}

void CarController::setDirection(int gear) {
    if (gear == 0 || gear == 1) direction = gear;
}

void CarController::findWheels() {
    // The children are searched again only after the structure version changes, so a car without
    // wheels is reported once per version, not at each step.
    if (wheelsFor_ == engine().structureVersion()) return;
    wheelsFor_ = engine().structureVersion();
    wheels_.clear();
    // A wheel counts as front when it lies ahead of the car's origin (local z above 0) at the time
    // of this search.
    for (WheelCollider* w : object().getComponentsInChildren<WheelCollider>())
        wheels_.push_back({w, transform().inverseTransformPoint(w->transform().position()).z > 0});
    if (wheels_.empty()) reportMissing("wheels (WheelCollider children)");
}

void CarController::fixedStep(float dt, const DriveInput& offered) {
    Rigidbody* rb = body();
    if (!rb) return;
    findWheels();
    // Without control the input is all zero, so the car coasts and then holds instead of keeping
    // its last throttle.
    DriveInput in = canControl ? offered : DriveInput{};
    gasInput = in.gas;
    brakeInput = in.brake;
    steerInput = in.steer;
    // Along the ground only: the wheels' springs leave the body a little vertical speed
    // at the end of each step even at rest.
    glm::vec3 up = transform().up();
    speed = glm::length(rb->velocity - up * glm::dot(rb->velocity, up)) * kKmh;
    applyDrive(in, dt);
}

void CarController::applyDrive(const DriveInput& in, float dt) {
    float v = forwardSpeed();
    // v * sign is the speed along the chosen gear: in reverse, -3 m/s counts as 3 against a limit
    // of 20 / 3.6 = 5.56.
    float sign = direction == 1 ? -1.0f : 1.0f;
    float limit = std::max(0.0f, direction == 1 ? reverseTopSpeed : topSpeed) / kKmh;
    // A brake press above 0.01 cuts the motor even at full throttle.
    bool braking = in.brake > kPressed;
    float motor = braking ? 0 : in.gas * engineTorque * sign * topSpeedTaper(v * sign, limit);
    float brake = in.brake * brakeTorque;
    // With both pedals up, each wheel gets 600 of the 1200 N m below 5 km/h in either direction,
    // and only the 40 of rolling resistance above that.
    if (in.gas <= kPressed && !braking)
        brake = std::abs(v) * kKmh < holdSpeed ? kHoldBrakeShare * brakeTorque : rollingResistance;

    auto driven = [this](const Wheel& w) {
        return driveWheels == DriveWheels::All || (driveWheels == DriveWheels::Front) == w.front;
    };
    float drivenCount = static_cast<float>(std::count_if(wheels_.begin(), wheels_.end(), driven));
    float steer = steerTowards(in.steer, dt);
    for (const Wheel& wheel : wheels_) {
        WheelCollider* w = wheel.collider.get();
        if (!w) continue;
        // Full throttle over four driven wheels gives 1800 / 4 = 450 N m each. With no driven
        // wheel the count is 0, but then this division is never reached.
        w->motorTorque = driven(wheel) ? motor / drivenCount : 0;
        w->brakeTorque = std::max(0.0f, brake);
        w->steerAngle = wheel.front ? steer : 0;
    }
}

// The front wheels turn toward the wanted lock at steerSpeed; less lock at speed keeps
// the car steady on a straight.
float CarController::steerTowards(float wanted, float dt) {
    // The floor of 1 m/s keeps the next division valid when topSpeed is 0.
    float top = std::max(1.0f, topSpeed / kKmh);
    float atSpeed = std::clamp(std::abs(forwardSpeed()) / top, 0.0f, 1.0f);
    // At half of a 90 km/h top speed the lock is 35 + (10 - 35) * 0.5 = 22.5 degrees.
    float lock = maxSteerAngle + (highSpeedSteerAngle - maxSteerAngle) * atSpeed;
    float target = std::clamp(wanted, -1.0f, 1.0f) * lock;
    // A 0.02 s step allows 3 * 35 * 0.02 = 2.1 degrees; min and max below stop exactly at the
    // target.
    float step = steerSpeed * maxSteerAngle * dt;
    steer_ = target > steer_ ? std::min(target, steer_ + step) : std::max(target, steer_ - step);
    return steer_;
}

// direction is a property, not a field, so that writes through reflection pass setDirection and
// its check for 0 or 1.
void CarController::reflect(Reflect<CarController>& r) {
    r.field("canControl", &CarController::canControl)
        .field("engineTorque", &CarController::engineTorque)
        .field("brakeTorque", &CarController::brakeTorque)
        .field("maxSteerAngle", &CarController::maxSteerAngle)
        .field("highSpeedSteerAngle", &CarController::highSpeedSteerAngle)
        .field("steerSpeed", &CarController::steerSpeed)
        .field("topSpeed", &CarController::topSpeed)
        .field("reverseTopSpeed", &CarController::reverseTopSpeed)
        .field("rollingResistance", &CarController::rollingResistance)
        .field("holdSpeed", &CarController::holdSpeed)
        .field("driveWheels", &CarController::driveWheels)
        .property<int>("direction", [](const CarController& c) { return c.direction; }, [](CarController& c, int gear) { c.setDirection(gear); })
        .field("speed", &CarController::speed)
        .field("gasInput", &CarController::gasInput)
        .field("brakeInput", &CarController::brakeInput)
        .field("steerInput", &CarController::steerInput)
        .op("setDirection", &CarController::setDirection)
        .op("changeDirection", &CarController::changeDirection);
}

}  // namespace engine
