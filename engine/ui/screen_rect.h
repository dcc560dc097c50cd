// ScreenRect: where a UI element is on screen after layout. The rectangle lives in the
// element's own space (its pivot at the origin, canvas units); toScreen maps that space to
// screen pixels (origin bottom-left, y up) with the element's rotation, scale and the
// canvas scale folded in.
#pragma once
#include <array>

#include <glm/glm.hpp>

namespace engine {

struct ScreenRect {
    glm::vec2 min{0};
    glm::vec2 max{0};
    glm::mat3 toScreen{1};

    glm::vec2 size() const { return max - min; }
    glm::vec2 screenPoint(glm::vec2 local) const;          // element space -> pixels
    glm::vec2 localPoint(glm::vec2 screen) const;          // pixels -> element space
    glm::vec2 center() const { return screenPoint((min + max) * 0.5f); }
    // Pixels, counter-clockwise from the bottom-left corner.
    std::array<glm::vec2, 4> corners() const;
    bool contains(glm::vec2 screen) const;
    glm::vec2 fraction(glm::vec2 screen) const;            // 0..1 across the rect (unclamped)
};

}  // namespace engine
