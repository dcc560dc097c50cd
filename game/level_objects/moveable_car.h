// MoveableCar: a parked second vehicle (a car or a forklift) the player may take over.
// Its zones offer the shared HUD switch button: next to it the button hands the driving
// input and the car camera over to it; in its target zone the button hands them back.
// Exactly one of the two vehicles has control while switching is used.
#pragma once
#include <span>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class Button;
class CarController;
}  // namespace engine

namespace game {

class GameManager;

class MoveableCar : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "MoveableCar";
    enum class VehicleType { Car = 0, Forklift = 1 };

    VehicleType vehicleType = VehicleType::Car;
    engine::ComponentRef<GameManager> gameManager;
    engine::ComponentRef<engine::CarController> carController;
    engine::ComponentRef<engine::Button> SwitchButton;

    void PlayerCarInRange();
    void PlayerCarNotInRange();
    void SwitchToMoveableCar();
    void MoveableCarInRange();
    void MoveableCarNotInRange();
    void SwitchToPlayerCar();
    void ChangeColorOfSprite() {}

    void start() override;
    static void reflect(engine::Reflect<MoveableCar>& r);

private:
    void hideButton(bool clearListeners);
    void handOver(engine::CarController* from, engine::CarController* to, bool forkControls);

    // Take-over listeners added before the last rewiring do nothing, as if removed.
    unsigned takeOverWiring = 0;
};

std::span<const engine::EnumName> enumNames(MoveableCar::VehicleType);

}  // namespace game
