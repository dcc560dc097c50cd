// Nine-sliced images: corners keep their drawn size on any rectangle, fills cut the grid;
// every image is cut to the part of its sprite that shows.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/image_geometry.h"

namespace {
using namespace engine;

struct Bounds {
    glm::vec2 min{1e9f}, max{-1e9f};
    glm::vec2 uvMin{1e9f}, uvMax{-1e9f};
};

Bounds bounds(const std::vector<UiCorner>& corners) {
    Bounds b;
    for (const UiCorner& c : corners) {
        b.min = glm::min(b.min, c.local), b.max = glm::max(b.max, c.local);
        b.uvMin = glm::min(b.uvMin, c.uv), b.uvMax = glm::max(b.uvMax, c.uv);
    }
    return b;
}

// The corner quad at the bottom left: the first six corners of a sliced image.
Bounds firstCell(const std::vector<UiCorner>& corners) {
    return bounds(std::vector<UiCorner>(corners.begin(), corners.begin() + 6));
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
        float corner;       // how big the drawn corner comes out
        std::size_t quads;  // an empty middle draws nothing
    };
    // A corner never takes more than half of the rectangle's side.
    for (auto [size, corner, quads] : {Case{{400, 60}, 12, 9}, Case{{40, 200}, 12, 9}, Case{{16, 16}, 8, 4}}) {
        std::vector<UiCorner> corners;
        imageTriangles({0, 0}, size, slicedImage(0.25f, 12), corners);
        ASSERT_EQ(corners.size(), quads * 6) << size.x;
        Bounds cell = firstCell(corners), all = bounds(corners);
        EXPECT_FLOAT_EQ(cell.max.x, corner) << size.x;
        EXPECT_FLOAT_EQ(cell.max.y, corner) << size.x;
        EXPECT_FLOAT_EQ(cell.uvMax.x, 0.25f);
        EXPECT_EQ(all.min, glm::vec2(0));
        EXPECT_EQ(all.max, size);
        EXPECT_EQ(all.uvMax, glm::vec2(1));
    }
}

TEST(SlicedImage, AHorizontalFillCutsTheGridAtItsEdge) {
    Image image = slicedImage(0.25f, 10);
    image.fillAmount = 0.5f;
    std::vector<UiCorner> corners;
    imageTriangles({0, 0}, {100, 40}, image, corners);
    Bounds all = bounds(corners);
    EXPECT_FLOAT_EQ(all.max.x, 50);
    // Half of the stretched middle, whose sprite runs from 0.25 to 0.75.
    EXPECT_NEAR(all.uvMax.x, 0.25f + 0.5f * 40.f / 80.f, 1e-5f);
    EXPECT_EQ(all.uvMax.y, 1);

    image.fillAmount = 0.05f;   // inside the first corner
    corners.clear();
    imageTriangles({0, 0}, {100, 40}, image, corners);
    EXPECT_EQ(corners.size(), 3u * 6);   // the left column only
    EXPECT_NEAR(bounds(corners).uvMax.x, 0.125f, 1e-5f);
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
    imageTriangles({0, 0}, {40, 100}, image, corners);
    EXPECT_EQ(corners.size(), 6u);
}

// The sprite shows only inside `visible`: the quads shrink to it, in place and in texture.
TEST(VisiblePart, QuadsAreCutToIt) {
    struct Case {
        const char* what;
        Image image;
        UvBox visible;
        std::size_t quads;
        Bounds expected;   // of all corners
    };
    Image half;
    half.fillAmount = 0.5f;
    Image stretched = slicedImage(0.5f, 10);   // the middle stretches one column of texels
    const Case kCases[] = {
        {"whole", Image{}, {{0.25f, 0.1f}, {0.75f, 0.9f}}, 1, {{25, 4}, {75, 36}, {0.25f, 0.1f}, {0.75f, 0.9f}}},
        {"filled to half", half, {{0.25f, 0.1f}, {0.75f, 0.9f}}, 1, {{25, 4}, {50, 36}, {0.25f, 0.1f}, {0.5f, 0.9f}}},
        {"sliced", slicedImage(0.25f, 10), {{0.1f, 0}, {1, 1}}, 9, {{4, 0}, {100, 40}, {0.1f, 0}, {1, 1}}},
        {"middle of one column", stretched, {{0, 0}, {1, 1}}, 9, {{0, 0}, {100, 40}, {0, 0}, {1, 1}}},
        {"middle column clear", stretched, {{0, 0}, {0.4f, 1}}, 3, {{0, 0}, {8, 40}, {0, 0}, {0.4f, 1}}},
    };
    for (const Case& c : kCases) {
        std::vector<UiCorner> corners;
        imageTriangles({0, 0}, {100, 40}, c.image, corners, c.visible);
        ASSERT_EQ(corners.size(), c.quads * 6) << c.what;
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
