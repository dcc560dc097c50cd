// SelfDestroy: destroys its own object `time` game seconds after its first frame.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class SelfDestroy : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SelfDestroy";

    float time = 0;

    void start() override { invoke("DestroyFunction", time); }
    void DestroyFunction();

    static void reflect(engine::Reflect<SelfDestroy>& r);
};

}  // namespace game
