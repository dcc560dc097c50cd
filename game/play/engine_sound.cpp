/*
 * Drives one looping source from the state of the driven car. Each update looks the car up again,
 * so after a take-over the hum follows the new car without being restarted, and sets pitch and
 * volume before making sure the source plays.
 */
#include "game/play/engine_sound.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/vehicle/car_controller.h"
#include "game/play/driven_car.h"
#include "game/play/game_manager.h"

namespace game {

// Speed counts without its sign, so reversing raises the pitch too. From 0.7 to 1.9, 90 of 180
// km/h is a share of 0.5 and gives 1.3; a top speed of zero gives the idle pitch.
float EngineSound::pitchAt(float speedKmh, float topSpeedKmh, float idle, float top) {
    float share = topSpeedKmh > 0 ? std::clamp(std::abs(speedKmh) / topSpeedKmh, 0.0f, 1.0f) : 0.0f;
    return idle + (top - idle) * share;
}

void EngineSound::update() {
    auto* hum = need(source, "source");
    auto* gm = need(gameManager, "gameManager");
    if (!hum || !gm) return;
    engine::CarController* car = drivenCar(engine(), *gm);
    auto* level = gm->levelManager.get();
    // A missing level manager counts as undecided, so the hum still plays.
    bool decided = level && level->levelStatus != LevelManager::LevelStatus::Playing;
    if (!car || decided) {
        if (hum->isPlaying()) hum->stop();
        return;
    }
    hum->pitch = pitchAt(car->speed, car->topSpeed, idlePitch, topPitch);
    hum->volume = idleVolume + (fullVolume - idleVolume) * std::clamp(car->gasInput, 0.0f, 1.0f);
    if (!hum->isPlaying()) hum->play();
}

void EngineSound::reflect(engine::Reflect<EngineSound>& r) {
    r.field("gameManager", &EngineSound::gameManager)
        .field("source", &EngineSound::source)
        .field("idlePitch", &EngineSound::idlePitch)
        .field("topPitch", &EngineSound::topPitch)
        .field("idleVolume", &EngineSound::idleVolume)
        .field("fullVolume", &EngineSound::fullVolume);
}

}  // namespace game
