/*
 * Works out how many screen pixels one reference unit covers and the rectangle a canvas offers its
 * children. Canvases enter the engine's CanvasList when enabled and leave it when disabled.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/canvas_list.h"

namespace engine {

namespace {

float scaleFor(glm::vec2 reference, float matchWidthOrHeight, glm::ivec2 screen) {
    // Sizes of zero or less have no usable logarithm or ratio, so the scale falls back to 1.
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // A blend in log space, so that matching half way between a wide and a tall screen
    // scales both by the same factor.
    float byWidth = std::log2(static_cast<float>(screen.x) / reference.x);
    float byHeight = std::log2(static_cast<float>(screen.y) / reference.y);
    // For a 2560x720 screen and a 1280x720 reference the logs are 1 and 0; matching 0.5 gives
    // 2^0.5, about 1.41.
    return std::exp2(glm::mix(byWidth, byHeight, glm::clamp(matchWidthOrHeight, 0.0f, 1.0f)));
}

}  // namespace

float Canvas::scaleFactor(glm::ivec2 screen) const {
    float shortSide = std::min(referenceResolution.x, referenceResolution.y);
    if (!matchShorterSide || shortSide <= 0 || screen.x <= 0 || screen.y <= 0)
        return scaleFor(referenceResolution, matchWidthOrHeight, screen);
    // With a short side of 720, both 1920x1080 and 1080x1920 give 1.5.
    return static_cast<float>(std::min(screen.x, screen.y)) / shortSide;
}

void Canvas::onEnable() { engine().global<CanvasList>().add(*this); }
void Canvas::onDisable() { engine().global<CanvasList>().remove(*this); }

ScreenRect canvasRect(const Canvas* canvas, glm::ivec2 screen) {
    // The arguments repeat Canvas's defaults, so a null canvas gives the same rectangle as an
    // untouched one.
    float scale = canvas ? canvas->scaleFactor(screen) : scaleFor(kReferenceResolution, 1, screen);
    ScreenRect rect;
    rect.max = glm::vec2(screen) / scale;
    rect.toScreen = glm::mat3(scale);
    // glm::mat3(scale) fills the whole diagonal; the last entry must be 1 or the scale would
    // cancel out in homogeneous coordinates.
    rect.toScreen[2][2] = 1;
    return rect;
}

void Canvas::reflect(Reflect<Canvas>& r) {
    r.field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("matchShorterSide", &Canvas::matchShorterSide)
        .field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace engine
