#include "engine/render/image_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// One axis of a quad cut to the sprite's visible span: false when none of it shows. A
// span of one texture coordinate (a middle stretched from a single column) stays whole.
bool clipAxis(float& lo, float& hi, float& uvLo, float& uvHi, float visibleLo, float visibleHi) {
    float from = std::max(uvLo, visibleLo), to = std::min(uvHi, visibleHi);
    if (from > to || (from == to && uvLo < uvHi)) return false;
    if (uvLo == uvHi) return true;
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
    auto corner = [&](float degrees) {
        glm::vec2 p = edgePoint(clockwise ? degrees : -degrees);
        return UiCorner{centre + p * half, p * 0.5f + 0.5f};
    };
    UiCorner middle{centre, {0.5f, 0.5f}};
    for (int i = 0; i + 1 < 6 && kBreaks[i] < sweep; ++i) {
        UiCorner from = corner(kBreaks[i]), to = corner(std::min(kBreaks[i + 1], sweep));
        out.insert(out.end(), {middle, from, to});
    }
}

// The three spans of one axis of a nine-slice: the border keeps its drawn size (no more
// than half the rectangle), the middle stretches.
struct SliceAxis {
    float at[4];
    float uv[4];
};

SliceAxis sliceAxis(float lo, float hi, float border, float size) {
    float edge = std::clamp(size, 0.0f, std::max(hi - lo, 0.0f) * 0.5f);
    return {{lo, lo + edge, hi - edge, hi}, {0, border, 1 - border, 1}};
}

// Nine quads, cut at the fill's edge (from the left or from the bottom).
void sliced(glm::vec2 min, glm::vec2 max, const Image& image, float fill, const UvBox& visible,
            std::vector<UiCorner>& out) {
    float border = std::min(image.sliceBorder, 0.5f);
    SliceAxis xs = sliceAxis(min.x, max.x, border, image.sliceSize);
    SliceAxis ys = sliceAxis(min.y, max.y, border, image.sliceSize);
    bool horizontal = image.fillMethod == FillMethod::Horizontal;
    float limit = horizontal ? min.x + (max.x - min.x) * fill : min.y + (max.y - min.y) * fill;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            glm::vec2 lo{xs.at[i], ys.at[j]}, hi{xs.at[i + 1], ys.at[j + 1]};
            glm::vec2 uvLo{xs.uv[i], ys.uv[j]}, uvHi{xs.uv[i + 1], ys.uv[j + 1]};
            int axis = horizontal ? 0 : 1;
            if (lo[axis] >= limit || hi.x <= lo.x || hi.y <= lo.y) continue;
            if (hi[axis] > limit) {
                uvHi[axis] = uvLo[axis] + (uvHi[axis] - uvLo[axis]) * (limit - lo[axis]) / (hi[axis] - lo[axis]);
                hi[axis] = limit;
            }
            quad(lo, hi, uvLo, uvHi, visible, out);
        }
    }
}

}  // namespace

void imageTriangles(glm::vec2 min, glm::vec2 max, const Image& image, std::vector<UiCorner>& out,
                    const UvBox& visible) {
    float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;
    if (image.sliceBorder > 0 && image.fillMethod != FillMethod::Radial360) {
        sliced(min, max, image, fill, visible, out);
        return;
    }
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
}

}  // namespace engine
