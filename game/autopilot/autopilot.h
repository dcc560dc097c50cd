// Autopilot: drives the active vehicle along the active level's SolutionPath through the
// player's own inputs: the desktop driving axes and the gear button (else the gear key's
// change of direction). A demo mode, and the proof that each level can be completed.
#pragma once
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "game/autopilot/path_follower.h"

namespace engine {
class CarController;
}

namespace game {

class GameManager;

class Autopilot : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Autopilot";

    engine::ComponentRef<GameManager> gameManager;   // unset: the scene's GameManager

    bool pathDone() const { return follower_ && follower_->finished(); }

    void update() override;
    void onDisable() override;   // hands the axes back to the player

    static void reflect(engine::Reflect<Autopilot>& r);

private:
    GameManager* manager();
    bool begin(GameManager& gm);   // false (logged once) when the level has no path
    void shift(engine::CarController& car, int gear);
    void pressPending();

    std::string pendingPress_;   // a button the path asks for, pressed once it is offered

    std::unique_ptr<PathFollower> follower_;
    engine::ComponentRef<engine::CarController> car_;   // the car the wheelbase is of
    float wheelbase_ = 2.7f;
    bool missingPath_ = false;
};

}  // namespace game
