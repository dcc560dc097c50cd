// Image geometry: the triangles that show an Image's fill inside its rectangle, in the
// element's own space with texture coordinates. Horizontal fills from the left, vertical
// from the bottom, radial sweeps from the top clockwise (or counter-clockwise). A sliced
// image is nine quads whose border keeps its size while the middle stretches. Quads are cut
// to the part of the sprite that shows, so its clear margins cost no drawing.
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/image.h"

namespace engine {

struct UiCorner {
    glm::vec2 local;
    glm::vec2 uv;
};

// Where a sprite is not fully transparent, in its own texture coordinates.
struct UvBox {
    glm::vec2 min{0}, max{1};
};

// Appends whole triangles (three corners each) to `out`.
void imageTriangles(glm::vec2 min, glm::vec2 max, const Image& image, std::vector<UiCorner>& out,
                    const UvBox& visible = {});

}  // namespace engine
