// RotateObject: a constant rotator placed in levels (see AxisRotator).
#pragma once
#include "game/level_objects/axis_rotator.h"

namespace game {

class RotateObject : public AxisRotator {
public:
    static constexpr const char* kTypeName = "RotateObject";
    static void reflect(engine::Reflect<RotateObject>& r) { r.base<AxisRotator>(); }
};

}  // namespace game
