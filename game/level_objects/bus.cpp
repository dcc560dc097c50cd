/*
 * Steps selectedCamera through the list of rigs, switching all of them off before the chosen one
 * goes on.
 */
#include "game/level_objects/bus.h"

#include "engine/core/engine.h"
#include "game/play/game_manager.h"

namespace game {

void Bus::ChangeCamera() {
    if (Cameras.empty()) {
        engine().log().write("Bus on '" + object().path() + "' has no camera rigs");
        return;
    }
    // With three rigs last is 2, so 0 goes to 1, 1 to 2, and 2, 7 or -1 to 0. An empty list has
    // already returned, so index 0 exists.
    int last = static_cast<int>(Cameras.size()) - 1;
    // Anything outside the rigs, past the end or below zero, goes back to the first.
    selectedCamera = selectedCamera >= 0 && selectedCamera < last ? selectedCamera + 1 : 0;
    setArrayFalse(Cameras);
    if (auto* rig = Cameras[selectedCamera].get()) rig->setActive(true);
}

void Bus::setArrayFalse(const std::vector<engine::ObjectRef>& mArray) {
    for (const auto& o : mArray)
        if (auto* rig = o.get()) rig->setActive(false);
}

void Bus::reflect(engine::Reflect<Bus>& r) {
    r.field("Cameras", &Bus::Cameras)
        .field("selectedCamera", &Bus::selectedCamera)
        .field("gameManager", &Bus::gameManager)
        .op("ChangeCamera", &Bus::ChangeCamera);
}

}  // namespace game
