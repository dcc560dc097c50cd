// AxisRotator: turns its object about its own X, then Y, then Z axis at `speed` degrees
// per scaled second, each axis only when its flag is set. The base of the level's two
// rotator behaviours, which differ only in name.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class AxisRotator : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "AxisRotator";

    float speed = 0;
    bool x = false;
    bool y = false;
    bool z = false;

    void update() override;
    static void reflect(engine::Reflect<AxisRotator>& r);
};

}  // namespace game
