// CameraHandler: switches the level between its two cameras. A level opens with a 20-second
// intro on the orbit camera (skippable); a hazard hit shows the hazard on the orbit camera
// and fails the level 7 seconds later; otherwise the car camera follows the vehicle.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class CarCamera;
class OrbitCamera;
}  // namespace engine

namespace game {

class GameManager;
class SkipDialogue;

class CameraHandler : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "CameraHandler";
    static constexpr float kIntroSeconds = 20;
    static constexpr float kHurdleSeconds = 7;
    static constexpr float kHurdleDistance = 5;

    engine::ComponentRef<GameManager> gameManager;
    engine::ComponentRef<engine::CarCamera> carCam;
    engine::ComponentRef<engine::OrbitCamera> orbitCam;
    engine::ComponentRef<SkipDialogue> skipDialogue;
    engine::ObjectRef carCameraDrag;

    void ShowGameLevel();                    // the level intro
    void ShowGame();                         // the driving view
    void ShowHurdle(engine::Object* hurdle);   // the hazard close-up
    void GameOver();                         // fails the level
    void Skip();

    static void reflect(engine::Reflect<CameraHandler>& r);

private:
    void aimAtLevel();
    void followVehicle();
    void orbit(engine::Object* target);
    void showOrbit(bool orbitOn);            // one camera on, the other off
    void setDragArea(bool active);
    void setSkipListener(bool listening);
};

}  // namespace game
