/*
 * Moves the level between intro, driving view and hazard close-up: camera targets are set first,
 * then the drag area and skip controls, and last which camera object is active. The intro and the
 * close-up each end through a delayed invoke that names its method as text, so renaming ShowGame
 * or GameOver means changing that text and the entry in reflect too. GameOver itself only raises a
 * flag on the GameManager.
 */
#include "game/play/camera_handler.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/vehicle/car_camera.h"
#include "engine/vehicle/car_controller.h"
#include "engine/vehicle/orbit_camera.h"
#include "game/menus/skip_dialogue.h"
#include "game/play/game_manager.h"

namespace game {

void CameraHandler::ShowGameLevel() {
    aimAtLevel();
    setDragArea(false);
    if (auto* skip = need(skipDialogue, "skipDialogue")) skip->ShowDialogue();
    setSkipListener(true);
    showOrbit(true);
    invoke("ShowGame", kIntroSeconds);
}

// Also the pending call from the intro: after a skip it sets the same view again.
void CameraHandler::ShowGame() {
    aimAtLevel();
    setDragArea(true);
    if (auto* skip = need(skipDialogue, "skipDialogue")) skip->HideDialogue();
    setSkipListener(false);
    showOrbit(false);
}

void CameraHandler::ShowHurdle(engine::Object* hurdle) {
    followVehicle();
    orbit(hurdle);
    // Only the close-up sets a distance; the intro leaves the orbit camera's own value alone.
    if (auto* camera = orbitCam.get()) camera->distance = kHurdleDistance;
    setDragArea(false);
    showOrbit(true);
    invoke("GameOver", kHurdleSeconds);
}

void CameraHandler::GameOver() {
    if (auto* gm = need(gameManager, "gameManager")) gm->gameOver = true;
}

void CameraHandler::Skip() { ShowGame(); }

void CameraHandler::followVehicle() {
    auto* gm = need(gameManager, "gameManager");
    auto* camera = need(carCam, "carCam");
    if (!gm || !camera) return;
    auto* vehicle = gm->vehicle.get();
    // With no vehicle, null is passed on purpose instead of leaving the call out, so the target is
    // still set anew.
    camera->setTarget(vehicle ? vehicle->getComponent<engine::CarController>() : nullptr);
}

// The car camera on the vehicle, the orbit camera on the level's point of interest.
void CameraHandler::aimAtLevel() {
    followVehicle();
    // Plain get is enough here, because followVehicle has just put the same reference through
    // need.
    auto* gm = gameManager.get();
    auto* level = gm ? gm->levelManager.get() : nullptr;
    // A missing manager or level resets the orbit target to null, so no earlier target, such as a
    // hazard, is kept.
    orbit(level ? level->levelCameraTarget.get() : nullptr);
}

void CameraHandler::orbit(engine::Object* target) {
    if (auto* camera = need(orbitCam, "orbitCam")) camera->target.reset(target);
}

void CameraHandler::showOrbit(bool orbitOn) {
    if (auto* camera = orbitCam.get()) camera->object().setActive(orbitOn);
    if (auto* camera = carCam.get()) camera->object().setActive(!orbitOn);
}

void CameraHandler::setDragArea(bool active) {
    if (auto* area = need(carCameraDrag, "carCameraDrag")) area->setActive(active);
}

// Listeners added here hold a handle, not this behaviour: a click after the handler is gone
// does nothing.
void CameraHandler::setSkipListener(bool listening) {
    auto* skip = skipDialogue.get();
    auto* holder = skip ? skip->skipButton.get() : nullptr;
    auto* button = holder ? holder->getComponent<engine::Button>() : nullptr;
    // A gap anywhere in the chain from panel to holder to button ends the call with nothing
    // changed.
    if (!button) return;
    if (!listening) {
        // This takes every click listener off the button, not only the one added below, so a
        // listener added by other code does not outlast the switch to the driving view.
        button->onClick.removeAllListeners();
        return;
    }
    button->onClick.addListener([self = engine::ComponentRef<CameraHandler>(this)] {
        if (auto* handler = self.get()) handler->Skip();
    });
}

void CameraHandler::reflect(engine::Reflect<CameraHandler>& r) {
    r.field("gameManager", &CameraHandler::gameManager)
        .field("carCam", &CameraHandler::carCam)
        .field("orbitCam", &CameraHandler::orbitCam)
        .field("skipDialogue", &CameraHandler::skipDialogue)
        .field("carCameraDrag", &CameraHandler::carCameraDrag)
        .op("ShowGameLevel", &CameraHandler::ShowGameLevel)
        .op("ShowGame", &CameraHandler::ShowGame)
        .op("ShowHurdle", &CameraHandler::ShowHurdle)
        .op("GameOver", &CameraHandler::GameOver)
        .op("Skip", &CameraHandler::Skip);
}

}  // namespace game
