// FreeCashVelaAd: a marker scenes may carry; it does nothing.
#pragma once
#include "engine/core/component.h"

namespace game {

class FreeCashVelaAd : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "FreeCashVelaAd";
    static void reflect(engine::Reflect<FreeCashVelaAd>&) {}
};

}  // namespace game
