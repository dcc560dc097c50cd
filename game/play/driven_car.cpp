/*
 * Finds the car under control by asking the player's own first and then the vehicle system's list,
 * where the first match wins.
 */
#include "game/play/driven_car.h"

#include "engine/core/object.h"
#include "engine/core/engine.h"
#include "engine/vehicle/car_controller.h"
#include "engine/vehicle/vehicle_system.h"
#include "game/play/game_manager.h"

namespace game {

engine::CarController* drivenCar(engine::Engine& engine, GameManager& gameManager) {
    engine::CarController* own = gameManager.playerCarController.get();
    if (own && own->canControl) return own;
    if (auto* vehicles = engine.system<engine::VehicleSystem>())
        for (engine::CarController* car : vehicles->controllers())
            if (car->canControl) return car;
    // No car has control: fall back to the player's own, which may be null.
    return own;
}

}  // namespace game
