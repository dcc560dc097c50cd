/*
 * Each frame, turns the driven car's direction into panel calls and then points the rear camera to
 * match. The panel is told only about changes, while the camera follows what the panel really
 * shows.
 */
#include "game/play/rear_view_switch.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/vehicle/car_controller.h"
#include "game/play/driven_car.h"
#include "game/play/game_manager.h"
#include "game/play/ui_manager.h"

namespace game {

void RearViewSwitch::update() {
    auto* gm = need(gameManager, "gameManager");
    UIManager* ui = UIManager::Instance(engine());
    if (!gm || !ui) return;
    engine::CarController* car = drivenCar(engine(), *gm);
    bool reversing = car && car->direction == 1;
    // Acting on changes alone lets another hide stand: if the panel is hidden while the car is
    // still reversing, it stays hidden until reverse is engaged anew.
    if (reversing != reversing_) {
        if (reversing) ui->ShowRearView();
        else ui->HideRearView();
        reversing_ = reversing;
    }
    auto* panel = ui->rearView.get();
    aim(car ? &car->object() : nullptr, panel && panel->activeInHierarchy());
}

void RearViewSwitch::aim(engine::Object* car, bool shown) {
    engine::Object* camera = shown && car ? car->findChild(kCameraName) : nullptr;
    // Switching cars turns the old camera off before the new one goes on. When the panel is
    // hidden, camera is null, so the last one is simply switched off.
    if (auto* last = camera_.get(); last && last != camera) last->setActive(false);
    if (camera && !camera->activeSelf()) camera->setActive(true);
    camera_.reset(camera);
}

void RearViewSwitch::reflect(engine::Reflect<RearViewSwitch>& r) { r.field("gameManager", &RearViewSwitch::gameManager); }

}  // namespace game
