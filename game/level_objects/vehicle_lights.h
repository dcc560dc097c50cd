// VehicleLights: the lamps of a drivable vehicle. Brake lights glow while the brake is
// pressed, reverse lights while the reverse gear is in, headlights (and their beams on
// the road) while switched on, as the night setting does. A lamp that glows is drawn
// unlit in its glow colour; an unlit lamp keeps the material it was built with.
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/render/material.h"

namespace engine {
class CarController;
class MeshRenderer;
}  // namespace engine

namespace game {

class VehicleLights : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "VehicleLights";

    std::vector<engine::ComponentRef<engine::MeshRenderer>> brakeLights;
    std::vector<engine::ComponentRef<engine::MeshRenderer>> reverseLights;
    std::vector<engine::ComponentRef<engine::MeshRenderer>> headLights;
    engine::ObjectRef headlightBeams;   // optional: shown with the headlights
    glm::vec4 brakeGlow{1, 0.12f, 0.08f, 1};
    glm::vec4 reverseGlow{1, 1, 0.95f, 1};
    glm::vec4 headGlow{1, 0.97f, 0.8f, 1};
    bool headlightsOn = false;

    void SetHeadlights(bool on);
    bool braking() const { return brakeOn_; }
    bool reversing() const { return reverseOn_; }

    void awake() override;
    void update() override;   // brake and reverse lights follow the car controller
    static void reflect(engine::Reflect<VehicleLights>& r);

private:
    struct Lamp {
        engine::ComponentRef<engine::MeshRenderer> renderer;
        engine::Material unlitLook;   // as built: the lamp switched off
    };
    using Lamps = std::vector<Lamp>;
    static Lamps remember(const std::vector<engine::ComponentRef<engine::MeshRenderer>>& renderers);
    static void glow(Lamps& lamps, bool on, const glm::vec4& color);

    engine::ComponentRef<engine::CarController> car_;
    Lamps brake_, reverse_, head_;
    bool brakeOn_ = false;
    bool reverseOn_ = false;
};

}  // namespace game
