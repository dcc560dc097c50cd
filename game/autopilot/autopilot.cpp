#include "game/autopilot/autopilot.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "engine/vehicle/car_controller.h"
#include "engine/vehicle/gear_selector.h"
#include "game/aids/car_geometry.h"
#include "game/autopilot/solution_path.h"
#include "game/play/driven_car.h"
#include "game/play/game_manager.h"

namespace game {

namespace {
// Where the car's end collider with that tag is (the bay's zones look for it); its centre
// when it has none.
glm::vec3 endOf(const engine::CarController& car, const char* tag, glm::vec3 fallback) {
    for (const auto& child : car.object().children())
        if (child->compareTag(tag)) return child->transform().position();
    return fallback;
}
}  // namespace

GameManager* Autopilot::manager() {
    if (!gameManager) gameManager.reset(engine().scene().findObjectOfType<GameManager>());
    return gameManager.get();
}

bool Autopilot::begin(GameManager& gm) {
    auto* level = gm.levelManager.get();
    auto* path = level ? level->object().getComponentInChildren<SolutionPath>() : nullptr;
    if (!path || path->points().empty()) {
        if (!missingPath_) engine().log().write("Autopilot: the level has no solution path");
        missingPath_ = true;
        return false;
    }
    follower_ = std::make_unique<PathFollower>(path->points());
    return true;
}

// The gear button when the HUD has one, else the gear key's change of direction.
void Autopilot::shift(engine::CarController& car, int gear) {
    if (car.direction == gear) return;
    auto* selector = engine().scene().findObjectOfType<engine::GearSelector>();
    if (selector) selector->setValue(static_cast<float>(gear));
    if (car.direction != gear) car.changeDirection();
}

// The button may appear only once the car stands where it is offered: tried each frame.
// The press lands in the next frame's input step, where a player's tap would.
void Autopilot::pressPending() {
    if (pendingPress_.empty()) return;
    engine::Object* o = engine().find(pendingPress_);
    auto* button = o && o->activeInHierarchy() ? o->getComponent<engine::Button>() : nullptr;
    if (!button || !button->isInteractable()) return;
    pendingPress_.clear();
    if (auto* ui = engine().system<engine::UiSystem>()) ui->pressNextFrame(*button);
    else button->press();
}

void Autopilot::update() {
    GameManager* gm = manager();
    engine::CarController* car = gm ? drivenCar(engine(), *gm) : nullptr;
    if (!car || (!follower_ && !begin(*gm))) return;
    if (car != car_.get()) {
        car_.reset(car);
        wheelbase_ = carGeometry(*car).wheelbase;
    }
    // Carried by a platform (its controller off): stand still, as a player would.
    float speed = car->enabled() ? car->forwardSpeed() * 3.6f : 0.0f;
    CarState state;
    state.position = car->transform().position();
    state.nose = endOf(*car, "Car Front Collider", state.position);
    state.tail = endOf(*car, "Car Rear Collider", state.position);
    state.forward = car->transform().forward();
    state.speed = speed;
    state.gear = car->direction;
    state.maxSteerAngle = car->maxSteerAngle;
    state.wheelbase = wheelbase_;
    state.dt = engine().time().deltaTime;
    DriveCommand cmd = car->enabled() ? follower_->step(state) : DriveCommand{0, 1, 0, car->direction};
    if (cmd.press) pendingPress_ = *cmd.press;
    pressPending();
    shift(*car, cmd.gear);
    engine().input().setDriveOverride(engine::DriveAxes{cmd.gas, cmd.brake, cmd.steer});
}

void Autopilot::onDisable() { engine().input().setDriveOverride(std::nullopt); }

void Autopilot::reflect(engine::Reflect<Autopilot>& r) { r.field("gameManager", &Autopilot::gameManager); }

}  // namespace game
