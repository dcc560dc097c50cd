// VehicleSwitchZone: a zone of the vehicle hand-over. A collider with the zone's tag
// entering tints the border green and tells the MoveableCar it is in range; leaving tints
// it white and tells it it is not.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class MoveableCar;

class VehicleSwitchZone : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "VehicleSwitchZone";
    static constexpr glm::vec4 kOccupied{0, 1, 0, 1};
    static constexpr glm::vec4 kFree{1, 1, 1, 1};

    engine::ComponentRef<MoveableCar> moveableCar;
    engine::ComponentRef<engine::SpriteRenderer> parkingBorder;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void reflect(engine::Reflect<VehicleSwitchZone>& r);

protected:
    virtual const char* vehicleTag() const = 0;
    virtual void inRange(MoveableCar& car, bool inside) = 0;

private:
    void occupied(bool inside);
};

}  // namespace game
