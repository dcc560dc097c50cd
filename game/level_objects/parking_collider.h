// ParkingCollider: one of a bay's two zones. It answers only to its own end's collider
// ("Car Front Collider" for the front zone, "Car Rear Collider" for the rear): entry sets
// the bay's flag for that end and detects the parked vehicle when both are set; exit
// clears the flag and nothing else.
#pragma once
#include <span>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class Parking;

class ParkingCollider : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ParkingCollider";
    static constexpr glm::vec4 kEntryColor{0, 1, 0, 1};
    static constexpr glm::vec4 kExitColor{1, 0.92f, 0.016f, 1};
    enum class ColliderType { front = 0, rear = 1 };

    ColliderType colliderType = ColliderType::front;
    engine::ComponentRef<Parking> parking;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void reflect(engine::Reflect<ParkingCollider>& r);

private:
    bool watches(const engine::Collider& other) const;
    void setFlag(Parking& bay, bool inside) const;
};

std::span<const engine::EnumName> enumNames(ParkingCollider::ColliderType);

}  // namespace game
