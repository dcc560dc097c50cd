/*
 * Stateless helpers that work on whatever owner and bar they are given. The two scaling functions
 * resolve the bar through the owner's need() and do nothing when it is null.
 */
#include "game/widgets/bar_drawing.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace game {

void tweenBar(engine::Behaviour& owner, const engine::ObjectRef& bar, const char* field, float fraction,
              float seconds) {
    if (auto* o = owner.need(bar, field)) engine::tweenScale(*o, {fraction, 1, 1}, seconds);
}

void setBarScaleX(engine::Behaviour& owner, const engine::ObjectRef& bar, const char* field, float fraction) {
    auto* o = owner.need(bar, field);
    if (!o) return;
    // The setter takes all three axes at once, so y and z are read first to be written back
    // unchanged.
    glm::vec3 scale = o->transform().localScale();
    o->transform().setLocalScale({fraction, scale.y, scale.z});
}

std::string percentText(float value) {
    char buffer[32];
    // From 10 million on the format switches to an exponent, as in 1e+07, so the text stays far
    // shorter than the buffer.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return std::string(buffer) + " %";
}

int roundHalfEven(float value) {
    float r = std::nearbyint(value);   // the default rounding mode sends halves to even
    // 2^31 as a float: INT_MAX itself has no float of its own.
    constexpr float kIntRange = 2147483648.0f;
    // Converting an out-of-range float to int is undefined, so such values end at INT_MAX or
    // INT_MIN. NaN fails both comparisons, lands here too and gives 0.
    if (!(r > -kIntRange && r < kIntRange)) return r > 0 ? INT_MAX : (r < 0 ? INT_MIN : 0);
    return static_cast<int>(r);
}

void logPoints(engine::Behaviour& owner, float value) {
    // Rounding comes before the integer division, which drops the remainder: 87 gives 8, and 9.6
    // becomes 10 and gives 1.
    owner.engine().log().write("Points = " + std::to_string(roundHalfEven(value) / 10));
}

}  // namespace game
