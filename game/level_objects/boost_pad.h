// BoostPad: a strip on the road that boosts the vehicle driving over it. A collider tagged
// "Car" entering turns on the Boost of its vehicle (the object, or a parent, carrying one)
// for `seconds` of game time.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class Boost;

class BoostPad : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "BoostPad";

    float seconds = 1.5f;

    void EndBoost();

    void onTriggerEnter(engine::Collider& other) override;
    static void reflect(engine::Reflect<BoostPad>& r);

private:
    engine::ComponentRef<Boost> boosted_;
};

}  // namespace game
