/*
 * Maps a 0..1 value to the x or y axis of a rectangle and back. Both mappings flip for the
 * reversed directions, so a point that alongDirection reads as t lies where spanAnchors puts t.
 */
#include "engine/ui/slide_direction.h"

#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
constexpr EnumName kDirections[] = {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}};

bool vertical(SlideDirection d) { return d == SlideDirection::BottomToTop || d == SlideDirection::TopToBottom; }
bool reversed(SlideDirection d) { return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom; }
}  // namespace

std::span<const EnumName> enumNames(SlideDirection) { return kDirections; }

float alongDirection(SlideDirection direction, glm::vec2 fraction) {
    float t = vertical(direction) ? fraction.y : fraction.x;
    return reversed(direction) ? 1.0f - t : t;
}

void spanAnchors(RectTransform& rect, SlideDirection direction, float from, float to) {
    // The ends swap as they flip, which keeps from at or below to: RightToLeft with 0 to 0.3
    // becomes 0.7 to 1.
    if (reversed(direction)) {
        float flipped = 1.0f - from;
        from = 1.0f - to;
        to = flipped;
    }
    int axis = vertical(direction) ? 1 : 0;
    rect.anchorMin[axis] = from;
    rect.anchorMax[axis] = to;
    rect.anchorMin[1 - axis] = 0;
    rect.anchorMax[1 - axis] = 1;
}

}  // namespace engine
