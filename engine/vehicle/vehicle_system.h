// VehicleSystem: runs the enabled car controllers before every physics step, in the order
// they were enabled, and finds the scene's on-screen input collector for them. The driving
// input is read once per step, offered to the relay when one is set (a replay's recorder or
// player), and handed to every car, which drives on it while its canControl is on.
#pragma once
#include <vector>

#include "engine/core/engine.h"

namespace engine {

class CarController;
class DriveRelay;
class MobileInputs;
class PhysicsSystem;

class VehicleSystem : public System {
public:
    explicit VehicleSystem(PhysicsSystem& physics);

    void enlist(CarController& controller);
    void dismiss(CarController& controller);
    std::vector<CarController*> controllers() const;   // the enabled ones
    MobileInputs* mobileInputs(Engine& engine);         // the open scene's, else a kept one
    void setRelay(DriveRelay* relay) { relay_ = relay; }   // null: none
    DriveRelay* relay() const { return relay_; }

private:
    void step(Engine& engine, float dt);
    static int gearUnderControl(const std::vector<CarController*>& cars);

    DriveRelay* relay_ = nullptr;
    std::vector<Ref<CarController>> controllers_;
    std::vector<CarController*> stepping_;   // a step's copy (controllers may enlist or leave); kept for its storage
    Ref<MobileInputs> mobile_;
    std::uint64_t mobileFor_ = ~0ull;
};

}  // namespace engine
