#include "engine/render/image_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kNoSpan = 1e-4f;   // a span this short (local units) is a step

// One axis of a quad cut to the sprite's visible span: false when none of it shows.
bool clipAxis(float& lo, float& hi, float& uvLo, float& uvHi, float visibleLo, float visibleHi) {
    float from = std::max(uvLo, visibleLo), to = std::min(uvHi, visibleHi);
    if (from >= to) return false;
    float perUv = (hi - lo) / (uvHi - uvLo);
    hi = lo + (to - uvLo) * perUv;
    lo += (from - uvLo) * perUv;
    uvLo = from;
    uvHi = to;
    return true;
}

void quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const UvBox& visible,
          std::vector<UiCorner>& out) {
    for (int axis = 0; axis < 2; ++axis)
        if (!clipAxis(min[axis], max[axis], uvMin[axis], uvMax[axis], visible.min[axis], visible.max[axis])) return;
    UiCorner a{min, uvMin}, b{{max.x, min.y}, {uvMax.x, uvMin.y}}, c{max, uvMax}, d{{min.x, max.y}, {uvMin.x, uvMax.y}};
    out.insert(out.end(), {a, b, c, a, c, d});
}

// The point of the rectangle's edge at `degrees` clockwise from straight up, in -1..1.
glm::vec2 edgePoint(float degrees) {
    float r = glm::radians(degrees);
    glm::vec2 dir(std::sin(r), std::cos(r));
    return dir / std::max(std::abs(dir.x), std::abs(dir.y));
}

void radial(glm::vec2 min, glm::vec2 max, float fill, bool clockwise, std::vector<UiCorner>& out) {
    // Between these angles the sweep runs along one straight edge, so each triangle is exact.
    constexpr float kBreaks[] = {0, 45, 135, 225, 315, 360};
    float sweep = fill * 360;
    glm::vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
    auto onEdge = [&](float degrees) {
        glm::vec2 p = edgePoint(clockwise ? degrees : -degrees);
        return UiCorner{centre + p * half, p * 0.5f + 0.5f};
    };
    UiCorner middle{centre, {0.5f, 0.5f}};
    for (int i = 0; i + 1 < 6 && kBreaks[i] < sweep; ++i) {
        UiCorner from = onEdge(kBreaks[i]), to = onEdge(std::min(kBreaks[i + 1], sweep));
        out.insert(out.end(), {middle, from, to});
    }
}

// One quad, cut at the fill's edge (from the left or from the bottom). Borders are drawn
// sliceSize long, but no more than half the rectangle.
SliceShape sliced(glm::vec2 min, glm::vec2 max, const Image& image, float fill, std::vector<UiCorner>& out) {
    glm::vec2 size = glm::max(max - min, glm::vec2(0));
    glm::vec2 edge = glm::clamp(glm::vec2(image.sliceSize), glm::vec2(0), size * 0.5f), middle = size - 2.0f * edge;
    glm::vec2 top = max;
    if (image.fillMethod == FillMethod::Horizontal) top.x = min.x + size.x * fill;
    else top.y = min.y + size.y * fill;
    if (top.x > min.x && top.y > min.y) {
        auto at = [&](glm::vec2 p) { return UiCorner{p, (p - min - edge) / glm::max(middle, glm::vec2(kNoSpan))}; };
        UiCorner a = at(min), b = at({top.x, min.y}), c = at(top), d = at({min.x, top.y});
        out.insert(out.end(), {a, b, c, a, c, d});
    }
    return {glm::max(middle, glm::vec2(kNoSpan)) / glm::max(edge, glm::vec2(kNoSpan)), std::min(image.sliceBorder, 0.5f)};
}

}  // namespace

glm::vec2 sliceUv(glm::vec2 uv, const SliceShape& shape) {
    glm::vec2 nearer = glm::clamp(uv * shape.middlePerBorder + 1.0f, 0.0f, 1.0f);
    glm::vec2 farther = glm::clamp((uv - 1.0f) * shape.middlePerBorder, 0.0f, 1.0f);
    return shape.border * (nearer + farther) + (1 - 2 * shape.border) * glm::clamp(uv, 0.0f, 1.0f);
}

SliceShape imageTriangles(glm::vec2 min, glm::vec2 max, const Image& image, std::vector<UiCorner>& out,
                          const UvBox& visible) {
    float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return {};
    if (image.sliceBorder > 0 && image.fillMethod != FillMethod::Radial360) return sliced(min, max, image, fill, out);
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
            quad(min, {min.x + (max.x - min.x) * fill, max.y}, {0, 0}, {fill, 1}, visible, out);
            break;
        case FillMethod::Vertical:
            quad(min, {max.x, min.y + (max.y - min.y) * fill}, {0, 0}, {1, fill}, visible, out);
            break;
        case FillMethod::Radial360:
            if (fill >= 1) quad(min, max, {0, 0}, {1, 1}, visible, out);
            else radial(min, max, fill, image.fillClockwise, out);
            break;
    }
    return {};
}

}  // namespace engine
