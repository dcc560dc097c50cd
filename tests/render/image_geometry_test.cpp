// Nine-sliced images: corners keep their drawn size on any rectangle, fills cut the quad;
// images that are not sliced are cut to the part of their sprite that shows.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/image_geometry.h"

namespace {
using namespace engine;

struct Bounds {
    glm::vec2 min{1e9f}, max{-1e9f};
    glm::vec2 uvMin{1e9f}, uvMax{-1e9f};   // of an image that is not sliced
};

Bounds bounds(const std::vector<UiCorner>& corners) {
    Bounds b;
    for (const UiCorner& c : corners) {
        glm::vec2 uv = c.uv;
        b.min = glm::min(b.min, c.local), b.max = glm::max(b.max, c.local);
        b.uvMin = glm::min(b.uvMin, uv), b.uvMax = glm::max(b.uvMax, uv);
    }
    return b;
}

// The sprite coordinate drawn at `p`, as the shader finds it from the triangle under it.
glm::vec2 uvAt(const std::vector<UiCorner>& corners, const SliceShape& shape, glm::vec2 p) {
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const UiCorner &a = corners[i], &b = corners[i + 1], &c = corners[i + 2];
        glm::vec2 e1 = b.local - a.local, e2 = c.local - a.local, d = p - a.local;
        float det = e1.x * e2.y - e1.y * e2.x;
        float s = (d.x * e2.y - d.y * e2.x) / det, t = (e1.x * d.y - e1.y * d.x) / det;
        if (s < -1e-6f || t < -1e-6f || s + t > 1 + 1e-6f) continue;
        return sliceUv(a.uv + (b.uv - a.uv) * s + (c.uv - a.uv) * t, shape);
    }
    ADD_FAILURE() << "no triangle under " << p.x << "," << p.y;
    return glm::vec2(-1);
}

Image slicedImage(float border, float size) {
    Image image;
    image.sliceBorder = border;
    image.sliceSize = size;
    return image;
}

TEST(SlicedImage, CornersKeepTheirSizeWhateverTheRectangle) {
    struct Case {
        glm::vec2 size;
        float corner;   // how big the drawn corner comes out
    };
    // A corner never takes more than half of the rectangle's side.
    for (auto [size, corner] : {Case{{400, 60}, 12}, Case{{40, 200}, 12}, Case{{16, 16}, 8}}) {
        std::vector<UiCorner> corners;
        SliceShape shape = imageTriangles({0, 0}, size, slicedImage(0.25f, 12), corners);
        EXPECT_EQ(shape.border, 0.25f);
        ASSERT_EQ(corners.size(), 6u) << size.x;
        EXPECT_EQ(bounds(corners).min, glm::vec2(0));
        EXPECT_EQ(bounds(corners).max, size);
        struct Point {
            glm::vec2 at;
            glm::vec2 uv;
        };
        const Point kPoints[] = {
            {glm::vec2(corner / 2), glm::vec2(0.125f)},          // the middle of the first corner
            {glm::vec2(corner - 0.01f), glm::vec2(0.25f)},       // its far edge
            {size - corner / 2, glm::vec2(0.875f)},              // the last corner
            {size, glm::vec2(1)},
            {{corner / 2, size.y - corner / 2}, {0.125f, 0.875f}},
        };
        for (auto [at, uv] : kPoints) {
            glm::vec2 got = uvAt(corners, shape, at);
            EXPECT_NEAR(got.x, uv.x, 1e-3f) << size.x << " at " << at.x << "," << at.y;
            EXPECT_NEAR(got.y, uv.y, 1e-3f) << size.x << " at " << at.x << "," << at.y;
        }
        if (size.x > 2 * corner) {
            EXPECT_NEAR(uvAt(corners, shape, size / 2.0f).x, 0.5f, 1e-4f) << "the middle";
        }
    }
}

TEST(SlicedImage, AnEmptyMiddleStepsFromOneBorderToTheOther) {
    std::vector<UiCorner> corners;
    SliceShape shape = imageTriangles({0, 0}, {16, 16}, slicedImage(0.25f, 12), corners);
    EXPECT_NEAR(uvAt(corners, shape, {7.99f, 4}).x, 0.25f, 1e-3f);
    EXPECT_NEAR(uvAt(corners, shape, {8.01f, 4}).x, 0.75f, 1e-3f);
}

TEST(SlicedImage, AHorizontalFillCutsTheQuadAtItsEdge) {
    Image image = slicedImage(0.25f, 10);
    image.fillAmount = 0.5f;
    std::vector<UiCorner> corners;
    SliceShape shape = imageTriangles({0, 0}, {100, 40}, image, corners);
    EXPECT_FLOAT_EQ(bounds(corners).max.x, 50);
    // Half of the stretched middle, whose sprite runs from 0.25 to 0.75.
    EXPECT_NEAR(uvAt(corners, shape, {50, 20}).x, 0.25f + 0.5f * 40.f / 80.f, 1e-5f);
    EXPECT_NEAR(uvAt(corners, shape, {50, 40}).y, 1, 1e-5f);

    image.fillAmount = 0.05f;   // inside the first corner
    corners.clear();
    imageTriangles({0, 0}, {100, 40}, image, corners);
    EXPECT_FLOAT_EQ(bounds(corners).max.x, 5);
    EXPECT_NEAR(uvAt(corners, shape, {5, 20}).x, 0.125f, 1e-5f);
}

TEST(SlicedImage, AVerticalFillRisesFromTheBottomAndARadialOneIgnoresTheSlices) {
    Image image = slicedImage(0.25f, 10);
    image.fillMethod = FillMethod::Vertical;
    image.fillAmount = 0.25f;
    std::vector<UiCorner> corners;
    imageTriangles({0, 0}, {40, 100}, image, corners);
    EXPECT_FLOAT_EQ(bounds(corners).max.y, 25);
    EXPECT_FLOAT_EQ(bounds(corners).max.x, 40);

    image.fillMethod = FillMethod::Radial360;
    image.fillAmount = 1;
    corners.clear();
    EXPECT_EQ(imageTriangles({0, 0}, {40, 100}, image, corners).border, 0) << "drawn unsliced";
    EXPECT_EQ(corners.size(), 6u);
}

// The sprite shows only inside `visible`: the quads shrink to it, in place and in texture.
TEST(VisiblePart, QuadsAreCutToIt) {
    struct Case {
        const char* what;
        Image image;
        UvBox visible;
        std::size_t quads;
        Bounds expected;   // of all corners (the middle's coordinates for a sliced image)
    };
    Image half;
    half.fillAmount = 0.5f;
    Image up;
    up.fillMethod = FillMethod::Vertical;
    up.fillAmount = 0.5f;
    const Case kCases[] = {
        {"whole", Image{}, {{0.25f, 0.1f}, {0.75f, 0.9f}}, 1, {{25, 4}, {75, 36}, {0.25f, 0.1f}, {0.75f, 0.9f}}},
        {"filled to half", half, {{0.25f, 0.1f}, {0.75f, 0.9f}}, 1, {{25, 4}, {50, 36}, {0.25f, 0.1f}, {0.5f, 0.9f}}},
        {"filled below what shows", up, {{0, 0.6f}, {1, 1}}, 0, {}},
        {"sliced: not cut", slicedImage(0.25f, 10), {{0.25f, 0.1f}, {0.75f, 0.9f}}, 1,
         {{0, 0}, {100, 40}, {-10.f / 80, -10.f / 20}, {90.f / 80, 30.f / 20}}},
    };
    for (const Case& c : kCases) {
        std::vector<UiCorner> corners;
        imageTriangles({0, 0}, {100, 40}, c.image, corners, c.visible);
        ASSERT_EQ(corners.size(), c.quads * 6) << c.what;
        if (c.quads == 0) continue;
        Bounds all = bounds(corners);
        for (int axis = 0; axis < 2; ++axis) {
            EXPECT_NEAR(all.min[axis], c.expected.min[axis], 1e-4f) << c.what;
            EXPECT_NEAR(all.max[axis], c.expected.max[axis], 1e-4f) << c.what;
            EXPECT_NEAR(all.uvMin[axis], c.expected.uvMin[axis], 1e-5f) << c.what;
            EXPECT_NEAR(all.uvMax[axis], c.expected.uvMax[axis], 1e-5f) << c.what;
        }
    }
    std::vector<UiCorner> none;
    imageTriangles({0, 0}, {100, 40}, Image{}, none, {glm::vec2(1), glm::vec2(0)});
    EXPECT_TRUE(none.empty()) << "a clear sprite draws nothing";
}

}  // namespace
