#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr std::array kEaseNames{
    EnumName{"Linear", 0}, EnumName{"InQuad", 1},     EnumName{"OutQuad", 2}, EnumName{"InOutQuad", 3},
    EnumName{"InCubic", 4}, EnumName{"OutCubic", 5},  EnumName{"InOutCubic", 6}, EnumName{"InSine", 7},
    EnumName{"OutSine", 8}, EnumName{"InOutSine", 9},
};
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

std::span<const EnumName> enumNames(Ease) { return kEaseNames; }

float applyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    }
    return t;
}

}  // namespace engine
