// Rectangles placed one at a time: shelves open upward, a rectangle takes the shortest
// shelf with room, and nothing is placed over another or outside the area.
#include <gtest/gtest.h>

#include "engine/render/shelf_packer.h"

namespace {
using engine::ShelfPacker;

TEST(ShelfPacker, PlacesEachRectangleOnTheShortestShelfWithRoom) {
    struct Case {
        glm::ivec2 size;
        std::optional<glm::ivec2> corner;
    };
    ShelfPacker packer({100, 60});
    const Case kSteps[] = {
        {{40, 20}, glm::ivec2{0, 0}},     // opens the first shelf, 20 high
        {{40, 30}, glm::ivec2{0, 20}},    // too tall for it: a second shelf above
        {{30, 10}, glm::ivec2{40, 0}},    // room on both: the shorter one
        {{40, 25}, glm::ivec2{40, 20}},   // only the taller one is tall enough
        {{31, 20}, std::nullopt},         // no shelf has the width, no height is left for one
        {{20, 10}, glm::ivec2{70, 0}},
        {{10, 10}, glm::ivec2{90, 0}},    // to the last column
        {{20, 20}, glm::ivec2{80, 20}},   // the first shelf is full
        {{101, 1}, std::nullopt},         // wider than the area
        {{0, 5}, std::nullopt},
        {{100, 10}, glm::ivec2{0, 50}},   // the last rows
        {{1, 1}, std::nullopt},
    };
    for (const auto& [size, corner] : kSteps) EXPECT_EQ(packer.place(size), corner) << size.x << "x" << size.y;
}

}  // namespace
