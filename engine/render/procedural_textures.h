// Procedural textures, made at load instead of shipped as files: asphalt, asphalt_snow,
// grass, lines (a painted parking line across asphalt), sky_day, sky_night, sky_overcast,
// the paint patterns paint_stripes, paint_two_tone and paint_band, the ground sprites
// blob_shadow, light_pool and bay_outline, and white. Rows run bottom to top, as OpenGL
// reads them.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Pixels {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;   // size.x * size.y * 4 bytes
};

std::optional<Pixels> proceduralTexture(std::string_view name);   // none for other names

// Grass is spread at a texel of about 1.5 m over the whole ground, so it is seen larger than
// a pixel almost everywhere: it is sampled bilinear without mipmaps, which spares the
// software rasterizer a level choice at each pixel of the frame's largest surface.
bool seenMagnified(std::string_view name);

}  // namespace engine
