/*
 * Measures a car by walking its wheel colliders and then its box colliders, starting from a
 * CarGeometry that already holds usable defaults.
 */
#include "game/aids/car_geometry.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/car_controller.h"

namespace game {

CarGeometry carGeometry(const engine::CarController& car) {
    CarGeometry g;
    // Starting from 0 ties the extremes to the car's origin: wheels at z 1.4 and -1.3 give a
    // wheelbase of 2.7 and a rear axle at -1.3.
    float front = 0, rear = 0, lowest = 0;
    car.object().forEachComponentInChildren<engine::WheelCollider>([&](const engine::WheelCollider* w) {
        glm::vec3 at = car.transform().inverseTransformPoint(w->transform().position());
        front = std::max(front, at.z);
        rear = std::min(rear, at.z);
        lowest = std::min(lowest, at.y - w->radius);
    });
    // Without wheels the spread is 0, so all three defaults stay together.
    if (front - rear > 0.5f) {
        g.wheelbase = front - rear;
        g.rearAxle = rear;
        g.ground = lowest;
    }
    float largest = 0;
    for (const auto& c : car.object().components())
        if (auto* box = dynamic_cast<const engine::BoxCollider*>(c.get()); box && !box->isTrigger) {
            float volume = box->size().x * box->size().y * box->size().z;
            // Triggers are already left out; on equal volumes the first box stays.
            if (volume <= largest) continue;
            largest = volume;
            g.bodyCenter = box->center();
            g.bodyHalfSize = box->size() * 0.5f;
        }
    return g;
}

}  // namespace game
