/*
 * Drives the cars in step with the physics. The constructor hooks step() into the physics, and
 * each step copies the live controllers, reads one input, lets an optional relay alter input and
 * gear, then passes the result to every copied car. Controllers come and go through enlist and
 * dismiss.
 */
#include "engine/vehicle/vehicle_system.h"

#include <algorithm>

#include "engine/physics/physics_system.h"
#include "engine/vehicle/car_controller.h"
#include "engine/vehicle/drive_relay.h"
#include "engine/vehicle/mobile_inputs.h"

namespace engine {

VehicleSystem::VehicleSystem(PhysicsSystem& physics) {
    // The hook holds a bare pointer to this system, so the system has to stay alive for as long as
    // the physics may call it.
    physics.addStepHook([this](Engine& engine, float dt) { step(engine, dt); });
}

void VehicleSystem::enlist(CarController& controller) {
    // A controller enlisted twice keeps its first place in the order and is still stepped once per
    // physics step.
    if (std::find(controllers_.begin(), controllers_.end(), &controller) == controllers_.end())
        controllers_.emplace_back(&controller);
}

void VehicleSystem::dismiss(CarController& controller) {
    // Entries whose controller no longer exists are swept out along with the one leaving.
    std::erase_if(controllers_, [&](const Ref<CarController>& c) { return c.get() == &controller || !c.get(); });
}

std::vector<CarController*> VehicleSystem::controllers() const {
    std::vector<CarController*> out;
    for (const auto& c : controllers_)
        if (CarController* controller = c.get()) out.push_back(controller);
    return out;
}

MobileInputs* VehicleSystem::mobileInputs(Engine& engine) {
    // Looked up again only when the scene changed: none found is an answer too.
    if (mobileFor_ != engine.structureVersion()) {
        mobileFor_ = engine.structureVersion();
        MobileInputs* found = engine.scene().findObjectOfType<MobileInputs>();
        mobile_.reset(found ? found : engine.persistent().findObjectOfType<MobileInputs>());
    }
    return mobile_.get();
}

int VehicleSystem::gearUnderControl(const std::vector<CarController*>& cars) {
    // The first car under control decides. With a first car at direction 1 but canControl off, and
    // a second at 0 with it on, the result is 0; with none under control it is 0 too.
    for (const CarController* car : cars)
        if (car->canControl) return car->direction;
    return 0;
}

void VehicleSystem::step(Engine& engine, float dt) {
    stepping_.clear();
    for (const auto& c : controllers_)
        if (CarController* controller = c.get()) stepping_.push_back(controller);
    DriveStep offered{DriveInput::read(engine, mobileInputs(engine)), gearUnderControl(stepping_)};
    if (relay_) {
        // Remembered so that setDirection runs only when the relay really changed the gear;
        // otherwise the cars keep their own directions, even if they differ.
        int gear = offered.gear;
        relay_->relay(offered);
        if (offered.gear != gear)
            for (CarController* car : stepping_)
                if (car->canControl) car->setDirection(offered.gear);
    }
    for (CarController* c : stepping_) c->fixedStep(dt, offered.input);
}

}  // namespace engine
