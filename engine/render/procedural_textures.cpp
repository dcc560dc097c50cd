#include "engine/render/procedural_textures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

namespace {

using Shader = std::function<glm::vec4(glm::vec2 uv, glm::ivec2 pixel)>;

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
    f = f * f * (3.0f - 2.0f * f);
    auto at = [&](int dx, int dy) {
        int x = (static_cast<int>(cell.x) + dx) % period, y = (static_cast<int>(cell.y) + dy) % period;
        return hash((x + period) % period, (y + period) % period, seed);
    };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), f.x), glm::mix(at(0, 1), at(1, 1), f.x), f.y);
}

float octaves(glm::vec2 uv, int base, int seed) {
    float sum = 0, weight = 0.5f;
    for (int period = base; period <= base * 8; period *= 2, weight *= 0.5f)
        sum += weight * noise(uv * static_cast<float>(period), period, seed);
    return sum / 0.9375f;
}

Pixels paint(glm::ivec2 size, const Shader& shader) {
    Pixels out{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y * 4))};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            glm::vec2 uv((x + 0.5f) / size.x, (y + 0.5f) / size.y);
            glm::vec4 c = glm::clamp(shader(uv, {x, y}), 0.0f, 1.0f);
            for (int i = 0; i < 4; ++i)
                out.rgba[static_cast<std::size_t>((y * size.x + x) * 4 + i)] = static_cast<std::uint8_t>(c[i] * 255 + 0.5f);
        }
    return out;
}

glm::vec4 asphalt(glm::vec2 uv, glm::ivec2 pixel) {
    float grain = octaves(uv, 8, 1);
    float speck = hash(pixel.x, pixel.y, 7) > 0.93f ? 0.08f : 0.0f;
    float g = 0.21f + 0.09f * grain + speck;
    return {g, g, g * 1.04f, 1};
}

glm::vec4 grass(glm::vec2 uv, glm::ivec2 pixel) {
    float patch = octaves(uv, 4, 2);
    float blade = hash(pixel.x, pixel.y, 3) * 0.12f;
    return {0.18f + 0.1f * patch, 0.42f + 0.16f * patch + blade, 0.12f + 0.05f * patch, 1};
}

glm::vec4 lines(glm::vec2 uv, glm::ivec2 pixel) {
    glm::vec4 ground = asphalt(uv, pixel);
    float paint = std::abs(uv.x - 0.5f) < 0.06f ? 0.85f + 0.1f * octaves(uv, 16, 4) : 0.0f;
    return glm::mix(ground, glm::vec4(0.95f, 0.95f, 0.9f, 1), paint);
}

glm::vec4 skyDay(glm::vec2 uv, glm::ivec2) {
    glm::vec3 horizon(0.78f, 0.86f, 0.95f), zenith(0.28f, 0.52f, 0.88f);
    glm::vec3 sky = glm::mix(horizon, zenith, std::pow(uv.y, 0.6f));
    float cloud = glm::smoothstep(0.55f, 0.8f, octaves(glm::vec2(uv.x, uv.y * 0.5f), 4, 5)) * (1 - uv.y);
    return {glm::mix(sky, glm::vec3(1), cloud * 0.8f), 1};
}

glm::vec4 skyNight(glm::vec2 uv, glm::ivec2 pixel) {
    glm::vec3 horizon(0.08f, 0.1f, 0.2f), zenith(0.01f, 0.015f, 0.05f);
    glm::vec3 sky = glm::mix(horizon, zenith, std::sqrt(uv.y));
    float star = hash(pixel.x, pixel.y, 9) > 0.996f ? 0.6f + 0.4f * hash(pixel.x, pixel.y, 10) : 0.0f;
    return {sky + glm::vec3(star * std::min(1.0f, uv.y * 4)), 1};
}

// Asphalt under packed snow, with two darker wheel tracks along the road.
glm::vec4 asphaltSnow(glm::vec2 uv, glm::ivec2 pixel) {
    float drift = glm::smoothstep(0.35f, 0.6f, octaves(uv, 4, 11));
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
    float d = std::abs(uv.x - 0.5f);
    return glm::vec4(glm::vec3(d > 0.04f && d < 0.14f ? 0.35f : 1.0f), 1);
}

glm::vec4 paintTwoTone(glm::vec2 uv, glm::ivec2) { return glm::vec4(glm::vec3(uv.y < 0.45f ? 0.55f : 1.0f), 1); }

glm::vec4 paintBand(glm::vec2 uv, glm::ivec2) {
    return glm::vec4(glm::vec3(std::abs(uv.y - 0.5f) < 0.12f ? 1.0f : 0.7f), 1);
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
    if (name == "white") return paint({1, 1}, [](glm::vec2, glm::ivec2) { return glm::vec4(1); });
    return std::nullopt;
}

}  // namespace engine
