/*
 * Turns the chosen view into settings for two cameras: distance and height for the car camera, and
 * on or off for the top-down camera's object. The settings are pushed by apply, which runs at the
 * start, on a button press and when the driven car changes; between those moments only the
 * top-down camera is moved. The car last applied is remembered, and comparing it with the driven
 * one each late update is what reveals a take-over.
 */
#include "game/play/camera_views.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/engine.h"
#include "engine/vehicle/car_camera.h"
#include "engine/vehicle/car_controller.h"
#include "game/level_objects/bus.h"
#include "game/play/driven_car.h"
#include "game/play/game_manager.h"

namespace game {

namespace {
// The numbers must match the values of CameraViews::View.
constexpr engine::EnumName kViews[] = {{"Chase", 0}, {"HighChase", 1}, {"TopDown", 2}};
}

std::span<const engine::EnumName> enumNames(CameraViews::View) { return kViews; }

void CameraViews::start() { apply(); }

// Returns true when the driven car has a Bus, which then has handled the press; NextView leaves
// view as it was.
bool CameraViews::busCycles() {
    auto* gm = gameManager.get();
    engine::CarController* car = gm ? drivenCar(engine(), *gm) : nullptr;
    Bus* bus = car ? car->object().getComponent<Bus>() : nullptr;
    if (bus) bus->ChangeCamera();
    return bus != nullptr;
}

void CameraViews::NextView() {
    if (busCycles()) return;
    // The 3 is the number of views: TopDown (2) + 1 wraps to Chase (0). A new view needs it
    // raised, along with an entry in kViews.
    view = static_cast<View>((static_cast<int>(view) + 1) % 3);
    apply();
}

// The distance between the car's end colliders, against the reference length.
float CameraViews::lengthScale(const engine::CarController* car) const {
    if (!car) return 1;
    const engine::Object* front = nullptr;
    const engine::Object* rear = nullptr;
    // Looks at direct children only; if several carry the same tag, the last one counts.
    for (const auto& child : car->object().children()) {
        if (child->compareTag("Car Front Collider")) front = child.get();
        if (child->compareTag("Car Rear Collider")) rear = child.get();
    }
    // Without both ends there is no length to measure, so the distances stay as given.
    if (!front || !rear) return 1;
    float length = glm::distance(front->transform().position(), rear->transform().position());
    // With the reference at 4.6, a 9.2 m car gives 2, a 3.7 m one is held at 1 and a 20 m one at
    // 3. The floor of 0.5 keeps a zero reference from dividing by zero.
    return std::clamp(length / std::max(referenceLength, 0.5f), 1.0f, 3.0f);
}

void CameraViews::apply() {
    auto* gm = gameManager.get();
    // Remembered even when null, so that lateUpdate does not apply again until the driven car
    // differs.
    followed_.reset(gm ? drivenCar(engine(), *gm) : nullptr);
    float scale = lengthScale(followed_.get());
    if (auto* camera = need(carCam, "carCam")) {
        // TopDown takes the chase figures too, so the car camera keeps valid settings beneath the
        // top view.
        bool high = view == View::HighChase;
        camera->distance = (high ? highDistance : chaseDistance) * scale;
        camera->height = (high ? highHeight : chaseHeight) * scale;
    }
    if (auto* top = need(topView, "topView")) top->setActive(view == View::TopDown);
}

void CameraViews::lateUpdate() {
    auto* gm = gameManager.get();
    if (gm && drivenCar(engine(), *gm) != followed_.get()) apply();   // a take-over, or the start
    auto* top = topView.get();
    auto* level = gm ? gm->levelManager.get() : nullptr;
    auto* bay = level ? level->levelCameraTarget.get() : nullptr;
    // The bay's place is read again each frame, but only while the top view is switched on.
    if (!top || !top->activeSelf() || !bay) return;
    // Straight down, the level's +Z at the top of the screen.
    top->transform().setPositionAndRotation(bay->transform().position() + glm::vec3(0, topHeight, 0),
                                            engine::quatFromEuler({90, 0, 0}));
}

void CameraViews::reflect(engine::Reflect<CameraViews>& r) {
    r.field("gameManager", &CameraViews::gameManager)
        .field("carCam", &CameraViews::carCam)
        .field("topView", &CameraViews::topView)
        .field("view", &CameraViews::view)
        .field("chaseDistance", &CameraViews::chaseDistance)
        .field("chaseHeight", &CameraViews::chaseHeight)
        .field("highDistance", &CameraViews::highDistance)
        .field("highHeight", &CameraViews::highHeight)
        .field("topHeight", &CameraViews::topHeight)
        .field("referenceLength", &CameraViews::referenceLength)
        .op("NextView", &CameraViews::NextView);
}

}  // namespace game
