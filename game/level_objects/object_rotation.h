// ObjectRotation: a constant rotator placed in levels (see AxisRotator).
#pragma once
#include "game/level_objects/axis_rotator.h"

namespace game {

class ObjectRotation : public AxisRotator {
public:
    static constexpr const char* kTypeName = "ObjectRotation";
    static void reflect(engine::Reflect<ObjectRotation>& r) { r.base<AxisRotator>(); }
};

}  // namespace game
