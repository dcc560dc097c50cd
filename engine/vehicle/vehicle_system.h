// VehicleSystem: runs the enabled car controllers before every physics step, in the order
// they were enabled, and finds the scene's on-screen input collector for them.
#pragma once
#include <vector>

#include "engine/core/engine.h"

namespace engine {

class CarController;
class MobileInputs;
class PhysicsSystem;

class VehicleSystem : public System {
public:
    explicit VehicleSystem(PhysicsSystem& physics);

    void enlist(CarController& controller);
    void dismiss(CarController& controller);
    std::vector<CarController*> controllers() const;   // the enabled ones
    MobileInputs* mobileInputs(Engine& engine);         // the open scene's, else a kept one

private:
    void step(float dt);

    std::vector<Ref<CarController>> controllers_;
    std::vector<CarController*> stepping_;   // a step's copy (controllers may enlist or leave); kept for its storage
    Ref<MobileInputs> mobile_;
    std::uint64_t mobileFor_ = ~0ull;
};

}  // namespace engine
