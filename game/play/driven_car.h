// The car the player drives right now: their own, or the one they took over (the one
// whose control is on).
#pragma once

namespace engine {
class CarController;
class Engine;
}  // namespace engine

namespace game {

class GameManager;

engine::CarController* drivenCar(engine::Engine& engine, GameManager& gameManager);

}  // namespace game
