/*
 * Paints named textures on the CPU from functions of place alone, so a name gives the same pixels
 * each time. proceduralTexture picks a size and a shader, and paint calls it for each pixel with
 * the uv of its centre and its integer place. Smooth variation comes from octaves, which sums
 * tiling noise, and single-pixel detail from hash. Row 0 has v near 0, where the skies put their
 * horizon.
 */
#include "engine/render/procedural_textures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

namespace {

using Shader = std::function<glm::vec4(glm::vec2 uv, glm::ivec2 pixel)>;

// The sums are unsigned because their overflow wraps by definition. The result runs from 0 to 1,
// both ends included.
float hash(int x, int y, int seed) {
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
                 static_cast<unsigned>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Smooth value noise that tiles every `period` cells.
float noise(glm::vec2 p, int period, int seed) {
    glm::vec2 cell = glm::floor(p);
    glm::vec2 f = p - cell;
    // This easing is level at 0 and 1, so cell borders do not show as creases; 0.25 becomes
    // 0.15625.
    f = f * f * (3.0f - 2.0f * f);
    auto at = [&](int dx, int dy) {
        // Cells wrap at the period so that opposite edges meet: with period 8, the neighbour after
        // cell 7 is cell 0. The period is added before a second remainder because % keeps a
        // negative sign.
        int x = (static_cast<int>(cell.x) + dx) % period, y = (static_cast<int>(cell.y) + dy) % period;
        return hash((x + period) % period, (y + period) % period, seed);
    };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), f.x), glm::mix(at(0, 1), at(1, 1), f.x), f.y);
}

// Sums four layers, each twice as fine and half as strong as the last: base 8 gives periods 8, 16,
// 32 and 64. Each period fits uv 0..1 whole, so the sum tiles too.
float octaves(glm::vec2 uv, int base, int seed) {
    float sum = 0, weight = 0.5f;
    for (int period = base; period <= base * 8; period *= 2, weight *= 0.5f)
        sum += weight * noise(uv * static_cast<float>(period), period, seed);
    // The weights add up to 0.5 + 0.25 + 0.125 + 0.0625 = 0.9375, so dividing stretches the sum to
    // 0..1.
    return sum / 0.9375f;
}

Pixels paint(glm::ivec2 size, const Shader& shader) {
    Pixels out{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y * 4))};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            glm::vec2 uv((x + 0.5f) / size.x, (y + 0.5f) / size.y);
            // A shader may go past 1, as a bright star does, and casting a float beyond 255 to a
            // byte is undefined.
            glm::vec4 c = glm::clamp(shader(uv, {x, y}), 0.0f, 1.0f);
            for (int i = 0; i < 4; ++i)
                out.rgba[static_cast<std::size_t>((y * size.x + x) * 4 + i)] = static_cast<std::uint8_t>(c[i] * 255 + 0.5f);
        }
    return out;
}

// Around the art direction's asphalt and grass colours, so a white material shows them.
glm::vec4 asphalt(glm::vec2 uv, glm::ivec2 pixel) {
    float grain = octaves(uv, 8, 1);
    float speck = hash(pixel.x, pixel.y, 7) > 0.93f ? 0.22f : 0.0f;
    return {glm::vec3(0.294f, 0.31f, 0.345f) * (0.8f + 0.35f * grain + speck), 1};
}

glm::vec4 grass(glm::vec2 uv, glm::ivec2 pixel) {
    float patch = octaves(uv, 4, 2);
    float blade = hash(pixel.x, pixel.y, 3) * 0.14f;
    return {glm::vec3(0.525f, 0.706f, 0.361f) * (0.82f + 0.26f * patch + blade), 1};
}

glm::vec4 lines(glm::vec2 uv, glm::ivec2 pixel) {
    glm::vec4 ground = asphalt(uv, pixel);
    float paint = std::abs(uv.x - 0.5f) < 0.06f ? 0.85f + 0.1f * octaves(uv, 16, 4) : 0.0f;
    return glm::mix(ground, glm::vec4(0.95f, 0.95f, 0.9f, 1), paint);
}

// A warm horizon under a blue zenith, with soft clouds stretched along the horizon.
glm::vec4 skyDay(glm::vec2 uv, glm::ivec2) {
    glm::vec3 horizon(0.96f, 0.85f, 0.71f), zenith(0.37f, 0.62f, 0.85f);
    // The power below 1 keeps the horizon's colour to a low band: at v 0.25 the mix is already
    // about 0.45 zenith.
    glm::vec3 sky = glm::mix(horizon, zenith, glm::smoothstep(0.0f, 1.0f, std::pow(uv.y, 0.55f)));
    // u keeps its full range, so the clouds meet where the sky closes; v is cut to 0.4 and does
    // not tile.
    float n = octaves(glm::vec2(uv.x, uv.y * 0.4f), 6, 5);
    float cloud = glm::smoothstep(0.44f, 0.64f, n) * glm::smoothstep(0.02f, 0.1f, uv.y) * (1 - glm::smoothstep(0.5f, 0.85f, uv.y));
    glm::vec3 puff = glm::mix(glm::vec3(0.9f, 0.9f, 0.94f), glm::vec3(1), glm::smoothstep(0.58f, 0.8f, n));
    return {glm::mix(sky, puff, cloud * 0.92f), 1};
}

glm::vec4 skyNight(glm::vec2 uv, glm::ivec2 pixel) {
    glm::vec3 horizon(0.18f, 0.21f, 0.38f), zenith(0.05f, 0.08f, 0.19f);
    glm::vec3 sky = glm::mix(horizon, zenith, std::sqrt(uv.y));
    // About one pixel in 500 is a star. Brightness needs its own seed, since the first hash is
    // above 0.998 for every star and would make them all alike.
    float star = hash(pixel.x, pixel.y, 9) > 0.998f ? 0.5f + 0.5f * hash(pixel.x, pixel.y, 10) : 0.0f;
    return {sky + glm::vec3(star * glm::smoothstep(0.1f, 0.4f, uv.y)), 1};
}

// Asphalt under packed snow, with two darker wheel tracks along the road.
glm::vec4 asphaltSnow(glm::vec2 uv, glm::ivec2 pixel) {
    float drift = glm::smoothstep(0.35f, 0.6f, octaves(uv, 4, 11));
    // Folding u about the middle gives both tracks from one test, centred on 0.28 and 0.72 and
    // each 0.14 wide.
    float track = std::abs(std::abs(uv.x - 0.5f) - 0.22f) < 0.07f ? 0.55f : 0.0f;
    float snow = std::max(0.0f, drift - track);
    float sparkle = hash(pixel.x, pixel.y, 12) * 0.06f;
    return glm::mix(asphalt(uv, pixel), glm::vec4(0.92f + sparkle, 0.94f + sparkle, 0.98f, 1), 0.25f + 0.7f * snow);
}

glm::vec4 skyOvercast(glm::vec2 uv, glm::ivec2) {
    glm::vec3 horizon(0.82f, 0.84f, 0.87f), zenith(0.58f, 0.61f, 0.66f);
    float cloud = octaves(glm::vec2(uv.x, uv.y * 0.5f), 4, 13);
    return {glm::mix(horizon, zenith, std::sqrt(uv.y)) * (0.9f + 0.15f * cloud), 1};
}

// Paint patterns: white where the vehicle's own colour shows, darker where the pattern
// shades it, so one texture suits any paint colour.
glm::vec4 paintStripes(glm::vec2 uv, glm::ivec2) {
    // Measuring from the middle makes two stripes, u 0.36 to 0.46 and 0.54 to 0.64, with a white
    // gap between.
    float d = std::abs(uv.x - 0.5f);
    return glm::vec4(glm::vec3(d > 0.04f && d < 0.14f ? 0.35f : 1.0f), 1);
}

glm::vec4 paintTwoTone(glm::vec2 uv, glm::ivec2) { return glm::vec4(glm::vec3(uv.y < 0.45f ? 0.55f : 1.0f), 1); }

glm::vec4 paintBand(glm::vec2 uv, glm::ivec2) {
    return glm::vec4(glm::vec3(std::abs(uv.y - 0.5f) < 0.12f ? 1.0f : 0.7f), 1);
}

// Sprites laid on the ground: a soft dark blob under a prop, a pool of lamp light, and a
// bay's painted outline over a light wash (wider across u, as bays are deeper than wide).
float fromCentre(glm::vec2 uv) { return glm::length(uv - glm::vec2(0.5f)) * 2; }

// fromCentre is 0 in the middle, 1 halfway along an edge and about 1.41 in a corner, so alpha
// reaches 0 by the edges and the sprite shows no square outline.
glm::vec4 blobShadow(glm::vec2 uv, glm::ivec2) { return {0, 0, 0, 0.5f * (1 - glm::smoothstep(0.35f, 1.0f, fromCentre(uv)))}; }

glm::vec4 lightPool(glm::vec2 uv, glm::ivec2) {
    float fade = 1 - glm::smoothstep(0.0f, 1.0f, fromCentre(uv));
    return {1, 1, 1, fade * fade};
}

glm::vec4 bayOutline(glm::vec2 uv, glm::ivec2) {
    // The v margins are half the u ones because the picture is 64 by 128: 0.07 * 64 and 0.035 *
    // 128 are both 4.48 pixels.
    bool edge = uv.x < 0.07f || uv.x > 0.93f || uv.y < 0.035f || uv.y > 0.965f;
    return {1, 1, 1, edge ? 1.0f : 0.3f};
}

}  // namespace

std::optional<Pixels> proceduralTexture(std::string_view name) {
    if (name == "asphalt") return paint({256, 256}, asphalt);
    if (name == "grass") return paint({256, 256}, grass);
    if (name == "lines") return paint({128, 128}, lines);
    if (name == "sky_day") return paint({512, 128}, skyDay);
    if (name == "sky_night") return paint({1024, 256}, skyNight);
    if (name == "asphalt_snow") return paint({256, 256}, asphaltSnow);
    if (name == "sky_overcast") return paint({512, 128}, skyOvercast);
    if (name == "paint_stripes") return paint({64, 64}, paintStripes);
    if (name == "paint_two_tone") return paint({64, 64}, paintTwoTone);
    if (name == "paint_band") return paint({64, 64}, paintBand);
    if (name == "blob_shadow") return paint({64, 64}, blobShadow);
    if (name == "light_pool") return paint({64, 64}, lightPool);
    if (name == "bay_outline") return paint({64, 128}, bayOutline);
    if (name == "white") return paint({1, 1}, [](glm::vec2, glm::ivec2) { return glm::vec4(1); });
    return std::nullopt;
}

bool seenMagnified(std::string_view name) { return name == "grass"; }

}  // namespace engine
