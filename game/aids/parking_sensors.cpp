/*
 * Turns raycasts from both bumpers into lit segments, a beep and readable distances. Each update()
 * runs the whole chain afresh: sense() gives the nearest hit for one end, show() lights that end's
 * arc, and the nearer of the two sets the beep interval for sound(). An empty optional means
 * nothing sensed all the way through and becomes -1 only in the public fields. Between frames, the
 * beep's timing rests on sinceBeep_ and the source's own loop flag.
 */
#include "game/aids/parking_sensors.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/car_controller.h"
#include "game/aids/car_geometry.h"
#include "game/aids/sensor_reading.h"
#include "game/play/driven_car.h"
#include "game/play/game_manager.h"
#include "game/aids/setting_switch.h"

namespace game {

namespace {
constexpr float kInset = 0.05f;         // m: rays start this far inside the bumper
constexpr float kCornerShare = 0.8f;    // of the half width: where the corner rays run

std::optional<float> nearer(std::optional<float> a, std::optional<float> b) {
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}

float orNone(std::optional<float> v) { return v ? *v : -1.0f; }
}  // namespace

// The nearest hit of the rays from one bumper; `along` +1 ahead, -1 behind.
std::optional<float> ParkingSensors::sense(engine::CarController& car, const CarGeometry& g, float along) {
    auto* physics = engine().system<engine::PhysicsSystem>();
    if (!physics) return std::nullopt;
    const auto* body = car.object().getComponent<engine::Rigidbody>();
    float face = g.bodyCenter.z + along * (g.bodyHalfSize.z - kInset);
    // A quarter of the body's height above its underside.
    float height = g.bodyCenter.y - 0.5f * g.bodyHalfSize.y;
    std::optional<float> nearest;
    for (float side : {-kCornerShare, 0.0f, kCornerShare}) {
        glm::vec3 from = car.transform().transformPoint({side * g.bodyHalfSize.x, height, face});
        glm::vec3 to = car.transform().transformPoint({side * g.bodyHalfSize.x, height, face + along * (SensorReading::kRange + kInset)});
        // The inset is taken off again, so a hit 1.05 m along the ray reads as 1 m; one within the
        // inset reads as 0, not negative.
        if (auto hit = physics->raycast(from, to, body)) nearest = nearer(nearest, std::max(0.0f, *hit - kInset));
    }
    return nearest && *nearest < SensorReading::kRange ? nearest : std::nullopt;
}

void ParkingSensors::update() {
    auto* gm = need(gameManager, "gameManager");
    engine::CarController* car = gm ? drivenCar(engine(), *gm) : nullptr;
    bool awake = car && SettingSwitch::isOn(engine(), kSetting) && std::abs(car->speed) <= maxSpeed;
    std::optional<float> front, rear;
    if (awake) {
        CarGeometry g = carGeometry(*car);   // once for both bumpers: it walks the car's parts
        front = sense(*car, g, 1);
        rear = sense(*car, g, -1);
    }
    // Runs even when the sensors are off: the empty readings darken the arcs, hide the display and
    // silence the beep.
    show(frontSegments, front);
    show(rearSegments, rear);
    if (auto* shown = display.get()) shown->setActive(front || rear);
    frontDistance = orNone(front);
    rearDistance = orNone(rear);
    // At 1.4 m this gives 0.1 + 0.8 * 1.1 / 2.2 = 0.5 s.
    std::optional<float> interval = SensorReading::beepInterval(nearer(front, rear));
    beepInterval = orNone(interval);
    sound(interval);
}

void ParkingSensors::show(const std::vector<engine::ObjectRef>& segments, std::optional<float> distance) {
    // At 1 m two segments are lit, the first two in the list.
    int lit = SensorReading::litSegments(distance);
    for (std::size_t i = 0; i < segments.size(); ++i)
        if (auto* segment = segments[i].get()) segment->setActive(static_cast<int>(i) < lit);
}

// Beeps in scaled time: a paused game is silent, a slow motion slows them.
void ParkingSensors::sound(std::optional<float> interval) {
    auto* source = beep.get();
    if (!source) return;
    bool unbroken = interval && *interval == 0;
    // Acts only on a change into or out of the unbroken tone; calling play() each frame would keep
    // restarting it.
    if (source->loop != unbroken) {
        source->loop = unbroken;
        if (unbroken) source->play();
        else source->stop();
    }
    // Time also adds up while silent, so after a long enough quiet spell the first beep comes at
    // once.
    sinceBeep_ += engine().time().deltaTime;
    if (!interval || unbroken || sinceBeep_ < *interval) return;
    sinceBeep_ = 0;
    source->play();
}

// update() no longer runs once this is disabled, so a looping tone has to be ended here.
void ParkingSensors::onDisable() {
    if (auto* source = beep.get()) {
        source->loop = false;
        source->stop();
    }
}

void ParkingSensors::reflect(engine::Reflect<ParkingSensors>& r) {
    r.field("gameManager", &ParkingSensors::gameManager)
        .field("frontSegments", &ParkingSensors::frontSegments)
        .field("rearSegments", &ParkingSensors::rearSegments)
        .field("beep", &ParkingSensors::beep)
        .field("display", &ParkingSensors::display)
        .field("maxSpeed", &ParkingSensors::maxSpeed)
        .field("frontDistance", &ParkingSensors::frontDistance)
        .field("rearDistance", &ParkingSensors::rearDistance)
        .field("beepInterval", &ParkingSensors::beepInterval);
}

}  // namespace game
