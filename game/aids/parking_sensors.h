// ParkingSensors: front and rear distance sensing for the driven car. Each frame, below
// `maxSpeed`, three rays along the car from each bumper (both corners and the middle) find
// the nearest solid obstacle; the HUD arc for each end lights its segments by that
// distance, and the beep sounds for the nearer end, faster as it nears; the display (the car
// and its arcs) shows only while either end senses something. Switched by the setting
// "ParkingSensors" (on unless switched off).
#pragma once
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class AudioSource;
class CarController;
}  // namespace engine

namespace game {

class GameManager;
struct CarGeometry;

class ParkingSensors : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ParkingSensors";
    static constexpr const char* kSetting = "ParkingSensors";

    engine::ComponentRef<GameManager> gameManager;
    std::vector<engine::ObjectRef> frontSegments;   // far to near
    std::vector<engine::ObjectRef> rearSegments;    // far to near
    engine::ComponentRef<engine::AudioSource> beep;
    engine::ObjectRef display;
    float maxSpeed = 15;                             // km/h

    // The last reading, read only: metres to the nearest obstacle, -1 for none in range,
    // and the beep's interval (-1 silent, 0 unbroken).
    float frontDistance = -1;
    float rearDistance = -1;
    float beepInterval = -1;

    void update() override;
    void onDisable() override;

    static void reflect(engine::Reflect<ParkingSensors>& r);

private:
    std::optional<float> sense(engine::CarController& car, const CarGeometry& g, float along);
    void show(const std::vector<engine::ObjectRef>& segments, std::optional<float> distance);
    void sound(std::optional<float> interval);

    float sinceBeep_ = 0;
};

}  // namespace game
