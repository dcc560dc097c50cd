/*
 * Drives three groups of lamps by swapping their renderers' materials. awake stores every lamp's
 * built material before anything glows, and glow derives both the lit and the unlit state from
 * that stored look. update reduces the car controller to a brake and a reverse flag and touches
 * materials only when a flag changes; headlights change only through SetHeadlights.
 */
#include "game/level_objects/vehicle_lights.h"

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/vehicle/car_controller.h"

namespace game {

namespace {
constexpr float kPressed = 0.05f;
}

VehicleLights::Lamps VehicleLights::remember(const std::vector<engine::ComponentRef<engine::MeshRenderer>>& renderers) {
    Lamps lamps;
    // Refs that resolve to nothing are skipped, so a group can hold fewer lamps than its field
    // lists.
    for (const auto& ref : renderers)
        if (engine::MeshRenderer* r = ref.get()) lamps.push_back({ref, r->material});
    return lamps;
}

void VehicleLights::glow(Lamps& lamps, bool on, const glm::vec4& color) {
    for (Lamp& lamp : lamps) {
        engine::MeshRenderer* r = lamp.renderer.get();
        if (!r) continue;
        // Restoring first undoes any earlier glow; a lit lamp then differs from its built look
        // only in colour and shader.
        r->material = lamp.unlitLook;
        if (!on) continue;
        r->material.color = color;
        r->material.shader = "unlit";
    }
}

void VehicleLights::awake() {
    car_.reset(object().getComponent<engine::CarController>());
    brake_ = remember(brakeLights);
    reverse_ = remember(reverseLights);
    head_ = remember(headLights);
    // Must come after head_ is filled: on an empty group, headlights already switched on in the
    // level data would not glow.
    SetHeadlights(headlightsOn);
}

void VehicleLights::SetHeadlights(bool on) {
    headlightsOn = on;
    glow(head_, on, headGlow);
    if (auto* beams = headlightBeams.get()) beams->setActive(on);
}

void VehicleLights::update() {
    engine::CarController* car = car_.get();
    // Without a controller both flags are false, so glowing lamps return to their built look. A
    // brake input of 0.04 counts as released, 0.06 as pressed.
    bool brake = car && car->brakeInput > kPressed;
    bool reverse = car && car->direction == 1;
    if (brake != brakeOn_) glow(brake_, brake, brakeGlow);
    if (reverse != reverseOn_) glow(reverse_, reverse, reverseGlow);
    brakeOn_ = brake;
    reverseOn_ = reverse;
}

void VehicleLights::reflect(engine::Reflect<VehicleLights>& r) {
    r.field("brakeLights", &VehicleLights::brakeLights)
        .field("reverseLights", &VehicleLights::reverseLights)
        .field("headLights", &VehicleLights::headLights)
        .field("headlightBeams", &VehicleLights::headlightBeams)
        .field("brakeGlow", &VehicleLights::brakeGlow)
        .field("reverseGlow", &VehicleLights::reverseGlow)
        .field("headGlow", &VehicleLights::headGlow)
        .field("headlightsOn", &VehicleLights::headlightsOn)
        .op("SetHeadlights", &VehicleLights::SetHeadlights);
}

}  // namespace game
