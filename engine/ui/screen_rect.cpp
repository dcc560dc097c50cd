/*
 * Converts points between an element's own space and screen pixels; contains and fraction take the
 * pixel back into that space, where the rectangle's sides are parallel to the axes however the
 * element is turned.
 */
#include "engine/ui/screen_rect.h"

namespace engine {

glm::vec2 ScreenRect::screenPoint(glm::vec2 local) const { return glm::vec2(toScreen * glm::vec3(local, 1.0f)); }

glm::vec2 ScreenRect::localPoint(glm::vec2 screen) const {
    return glm::vec2(glm::inverse(toScreen) * glm::vec3(screen, 1.0f));
}

std::array<glm::vec2, 4> ScreenRect::corners() const {
    return {screenPoint(min), screenPoint({max.x, min.y}), screenPoint(max), screenPoint({min.x, max.y})};
}

bool ScreenRect::contains(glm::vec2 screen) const {
    glm::vec2 p = localPoint(screen);
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

glm::vec2 ScreenRect::fraction(glm::vec2 screen) const {
    glm::vec2 extent = size();
    glm::vec2 p = localPoint(screen) - min;
    // A side without extent gives 0 instead of dividing by zero.
    return {extent.x > 0 ? p.x / extent.x : 0.0f, extent.y > 0 ? p.y / extent.y : 0.0f};
}

}  // namespace engine
