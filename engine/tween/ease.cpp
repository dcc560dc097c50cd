/*
 * Gives the easing curves their reflected names and evaluates them with GLM's easing functions.
 */
#include "engine/tween/ease.h"

#include <array>

// GLM keeps its easing curves among the extensions it may still change.
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {

namespace {
// Each number is the enumerator's position in Ease (InSine is the eighth, so 7); a change to one
// list needs the same change in the other.
constexpr std::array kEaseNames{
    EnumName{"Linear", 0}, EnumName{"InQuad", 1},     EnumName{"OutQuad", 2}, EnumName{"InOutQuad", 3},
    EnumName{"InCubic", 4}, EnumName{"OutCubic", 5},  EnumName{"InOutCubic", 6}, EnumName{"InSine", 7},
    EnumName{"OutSine", 8}, EnumName{"InOutSine", 9},
};
}  // namespace

std::span<const EnumName> enumNames(Ease) { return kEaseNames; }

float applyEase(Ease ease, float t) {
    // GLM's curves assert that t lies in 0..1, so callers clamp first, as TweenSystem::valueAt
    // does.
    switch (ease) {
        case Ease::Linear: return glm::linearInterpolation(t);
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InOutCubic: return glm::cubicEaseInOut(t);
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
    }
    // Reached only by a value that is no enumerator, which then moves linearly.
    return t;
}

}  // namespace engine
