// ParticleSystem: weather. Rain (falling streaks) or snow (drifting flakes) filling a box
// of `area` around its object, shown while its object is active. Each particle's place is
// a function of time alone, so the weather needs no per-frame state and replays exactly.
#pragma once
#include <span>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {

enum class ParticleKind { Rain, Snow };
std::span<const EnumName> enumNames(ParticleKind);

class ParticleSystem : public Behaviour {
public:
    static constexpr const char* kTypeName = "ParticleSystem";

    ParticleKind kind = ParticleKind::Rain;
    int count = 1500;
    glm::vec3 area{40, 20, 40};
    float speed = 1;   // times the kind's natural fall speed
    glm::vec4 color{0.75f, 0.8f, 0.9f, 0.6f};

    float fallSpeed() const;                                // metres per second
    glm::vec3 particleOffset(int index, float time) const;  // from the box centre

    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflect<ParticleSystem>& r);
};

}  // namespace engine
