/*
 * Writes the driven car's speed and gear to the labels each frame; while no car is driven they
 * keep their last text.
 */
#include "game/play/speed_readout.h"

#include <cmath>
#include <cstdio>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "engine/vehicle/car_controller.h"
#include "game/play/driven_car.h"
#include "game/play/game_manager.h"

namespace game {

std::string SpeedReadout::formatSpeed(float kmh) {
    // The sign is dropped and the value capped before the cast, which keeps it within int and the
    // line within its buffer: -23.4 gives 23, 1200 gives 999, and NaN or infinity gives 0.
    float shown = std::isfinite(kmh) ? std::min(std::round(std::abs(kmh)), 999.0f) : 0.0f;
    char line[16];
    std::snprintf(line, sizeof line, "%d km/h", static_cast<int>(shown));
    return line;
}

void SpeedReadout::update() {
    auto* gm = need(gameManager, "gameManager");
    engine::CarController* car = gm ? drivenCar(engine(), *gm) : nullptr;
    if (!car) return;
    if (auto* label = need(speedText, "speedText")) label->text = formatSpeed(car->speed);
    if (auto* label = gearText.get()) label->text.assign(1, car->direction == 1 ? 'R' : 'D');
}

void SpeedReadout::reflect(engine::Reflect<SpeedReadout>& r) {
    r.field("gameManager", &SpeedReadout::gameManager)
        .field("speedText", &SpeedReadout::speedText)
        .field("gearText", &SpeedReadout::gearText);
}

}  // namespace game
