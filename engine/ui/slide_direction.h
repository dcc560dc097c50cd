// SlideDirection: which way a slider or scrollbar grows, and the one helper both share:
// the 0..1 position along that direction of a point given as a fraction of the rectangle.
#pragma once
#include <span>

#include <glm/glm.hpp>

#include "engine/core/reflect.h"

namespace engine {

class RectTransform;

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
std::span<const EnumName> enumNames(SlideDirection);

float alongDirection(SlideDirection direction, glm::vec2 fraction);
// Sets `rect`'s anchors to span [from, to] (0..1) along `direction`, the full width across.
void spanAnchors(RectTransform& rect, SlideDirection direction, float from, float to);

}  // namespace engine
