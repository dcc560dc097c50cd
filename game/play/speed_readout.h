// SpeedReadout: the HUD's speed and gear of the car being driven ("23 km/h", "D" or "R").
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class Text;
}

namespace game {

class GameManager;

class SpeedReadout : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SpeedReadout";

    engine::ComponentRef<GameManager> gameManager;
    engine::ComponentRef<engine::Text> speedText;
    engine::ComponentRef<engine::Text> gearText;   // optional

    static std::string formatSpeed(float kmh);   // whole km/h, either way: "23 km/h"

    void update() override;
    static void reflect(engine::Reflect<SpeedReadout>& r);
};

}  // namespace game
