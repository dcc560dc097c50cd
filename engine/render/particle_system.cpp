/*
 * Hashes a particle's index into fixed fractions, one channel each for the three start
 * coordinates, the fall rate and the sway phase, and particleOffset turns these and the time into
 * a place. Systems are in the engine's LiveList while enabled.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/live_list.h"

namespace engine {

namespace {
constexpr EnumName kKinds[] = {{"Rain", 0}, {"Snow", 1}};
constexpr float kRainSpeed = 14;
constexpr float kSnowSpeed = 1.2f;

// A repeatable fraction in [0, 1) for particle `index`, channel `salt`.
float hash01(int index, unsigned salt) {
    unsigned h = static_cast<unsigned>(index) * 2654435761u ^ (salt * 0x9E3779B9u);
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216, still below 1.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}
}  // namespace

std::span<const EnumName> enumNames(ParticleKind) { return kKinds; }

float ParticleSystem::fallSpeed() const { return (kind == ParticleKind::Rain ? kRainSpeed : kSnowSpeed) * speed; }

glm::vec3 ParticleSystem::particleOffset(int index, float time) const {
    glm::vec3 start(hash01(index, 1), hash01(index, 2), hash01(index, 3));
    // The fall is counted in box heights: rain in a box 20 high falls about 14 / 20 = 0.7 of it a
    // second. The rate varies from 0.8 to 1.2 so that particles do not fall as one sheet.
    float fallen = start.y + time * fallSpeed() * (0.8f + 0.4f * hash01(index, 4)) / std::max(area.y, 1e-3f);
    glm::vec3 p = (start - 0.5f) * area;
    // Keeping only the fraction brings a particle that leaves the bottom back in at the top: 2.25
    // heights fallen puts it a quarter below the top.
    p.y = (0.5f - (fallen - std::floor(fallen))) * area.y;
    if (kind == ParticleKind::Snow) {
        float phase = hash01(index, 5) * 6.2831853f;
        p.x += 0.4f * std::sin(time * 0.9f + phase);
        p.z += 0.4f * std::cos(time * 0.7f + phase);
    }
    return p;
}

void ParticleSystem::onEnable() { engine().global<LiveList<ParticleSystem>>().add(*this); }
void ParticleSystem::onDisable() { engine().global<LiveList<ParticleSystem>>().remove(*this); }

void ParticleSystem::reflect(Reflect<ParticleSystem>& r) {
    r.field("kind", &ParticleSystem::kind)
        .field("count", &ParticleSystem::count)
        .field("area", &ParticleSystem::area)
        .field("speed", &ParticleSystem::speed)
        .field("color", &ParticleSystem::color);
}

}  // namespace engine
