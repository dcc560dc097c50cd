#include "engine/vehicle/vehicle_system.h"

#include <algorithm>

#include "engine/physics/physics_system.h"
#include "engine/vehicle/car_controller.h"
#include "engine/vehicle/mobile_inputs.h"

namespace engine {

VehicleSystem::VehicleSystem(PhysicsSystem& physics) {
    physics.addStepHook([this](Engine&, float dt) { step(dt); });
}

void VehicleSystem::enlist(CarController& controller) {
    if (std::find(controllers_.begin(), controllers_.end(), &controller) == controllers_.end())
        controllers_.emplace_back(&controller);
}

void VehicleSystem::dismiss(CarController& controller) {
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

void VehicleSystem::step(float dt) {
    stepping_.clear();
    for (const auto& c : controllers_)
        if (CarController* controller = c.get()) stepping_.push_back(controller);
    for (CarController* c : stepping_) c->fixedStep(dt);
}

}  // namespace engine
