// SwitchVehicle: a simple switch zone. A "Car" collider entering offers the HUD button
// (one more ChangeVehicle listener per entry); leaving or pressing hides it.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class GameManager;

class SwitchVehicle : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SwitchVehicle";

    engine::ComponentRef<GameManager> gameManager;
    engine::ObjectRef switchCarButton;
    engine::ObjectRef vehicle;
    engine::ObjectRef tempVehicle;

    void ChangeVehicle();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void reflect(engine::Reflect<SwitchVehicle>& r);
};

}  // namespace game
