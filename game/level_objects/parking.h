// Parking: a level's parking bay. The vehicle is parked at the moment one end's collider
// enters its own zone while the other end's is already in the other zone; the marker then
// turns green and the HUD's parking progress bar is shown (its fill completes the level).
#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Parking : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Parking";
    static constexpr glm::vec4 kParkedColor{0, 1, 0, 1};

    engine::ObjectRef parkingPoint;
    engine::ComponentRef<engine::SpriteRenderer> parkingImage;   // the bay marker
    bool frontTriger = false;
    bool rearTriger = false;

    void CheckParking();
    void VehicleIsParked();
    // The zones report every entry (green) and exit (yellow); the marker keeps its colour,
    // so the only colour a player sees change is the green of a detection.
    void changeImgeColor(const glm::vec4&) {}

    static void reflect(engine::Reflect<Parking>& r);
};

}  // namespace game
