// Image geometry: the triangles that show an Image's fill inside its rectangle, in the
// element's own space with texture coordinates. Horizontal fills from the left, vertical
// from the bottom, radial sweeps from the top clockwise (or counter-clockwise). A sliced
// image is one quad whose border keeps its size while the middle stretches: its corners
// carry the coordinate of the stretched middle, running 0..1 between the borders, and the
// UI shader cuts the mapping at the slices per pixel (see sliceUv) instead of drawing nine
// quads. Other images are cut to the part of the sprite that shows, so its clear margins
// cost no drawing.
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/image.h"

namespace engine {

struct UiCorner {
    glm::vec2 local;
    glm::vec2 uv;   // a sliced image's: the middle's coordinate
};

// How a sliced image's coordinates map onto its sprite; the identity for other images.
struct SliceShape {
    glm::vec2 middlePerBorder{0};   // the drawn middle's length in drawn borders, per axis
    float border = 0;               // the sprite's border, as a fraction of it
};

// Where a sprite is not fully transparent, in its own texture coordinates.
struct UvBox {
    glm::vec2 min{0}, max{1};
};

// Appends whole triangles (three corners each) to `out`.
SliceShape imageTriangles(glm::vec2 min, glm::vec2 max, const Image& image, std::vector<UiCorner>& out,
                          const UvBox& visible = {});

// The sprite coordinate for `uv` between the corners, as the UI shader works it out.
glm::vec2 sliceUv(glm::vec2 uv, const SliceShape& shape);

}  // namespace engine
