#include "game/level_objects/axis_rotator.h"

#include "engine/core/engine.h"

namespace game {

void AxisRotator::update() {
    float degrees = speed * engine().time().deltaTime;
    // One turn per axis, each in the frame the previous one left.
    if (x) transform().rotate({degrees, 0, 0});
    if (y) transform().rotate({0, degrees, 0});
    if (z) transform().rotate({0, 0, degrees});
}

void AxisRotator::reflect(engine::Reflect<AxisRotator>& r) {
    r.field("speed", &AxisRotator::speed)
        .field("x", &AxisRotator::x)
        .field("y", &AxisRotator::y)
        .field("z", &AxisRotator::z);
}

}  // namespace game
