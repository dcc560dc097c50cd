// Ease: the curves a tween may follow from its start (0) to its end (1).
#pragma once
#include <span>

#include "engine/core/reflect.h"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine };
std::span<const EnumName> enumNames(Ease);

float applyEase(Ease ease, float t);   // t in 0..1; 0 maps to 0 and 1 to 1

}  // namespace engine
