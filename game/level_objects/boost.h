// Boost: a held speed boost on a vehicle. Each frame it is held, the vehicle's body gets
// boostPower of forward acceleration once per wheel collider, and the boost sound object
// shows; otherwise the sound object is hidden.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class WheelCollider;
}

namespace game {

class Boost : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Boost";

    float boostPower = 50;   // m/s^2 per wheel collider per frame
    bool boosting = false;
    engine::ObjectRef audioObj;

    void BoostEnable() { boosting = true; }
    void BoostDisable() { boosting = false; }
    void BoostFunction();

    void start() override;
    void update() override { BoostFunction(); }
    static void reflect(engine::Reflect<Boost>& r);

private:
    void showSound(bool shown);

    std::vector<engine::ComponentRef<engine::WheelCollider>> wcs;
};

}  // namespace game
