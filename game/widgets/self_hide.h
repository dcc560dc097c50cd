// SelfHide: deactivates its own object `time` game seconds after its first frame.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class SelfHide : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SelfHide";

    float time = 0;

    void start() override { invoke("HideFunction", time); }
    void HideFunction();

    static void reflect(engine::Reflect<SelfHide>& r);
};

}  // namespace game
