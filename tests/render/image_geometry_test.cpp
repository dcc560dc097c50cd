// Nine-sliced images: corners keep their drawn size on any rectangle, fills cut the grid.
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

}  // namespace
