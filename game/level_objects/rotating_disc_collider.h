// RotatingDiscCollider: the turntable's trigger volume; each "Car" entry turns the disc.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "game/level_objects/rotating_disc.h"

namespace game {

class RotatingDiscCollider : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "RotatingDiscCollider";

    engine::ComponentRef<RotatingDisc> rotatingDisc;

    void onTriggerEnter(engine::Collider& other) override;
    static void reflect(engine::Reflect<RotatingDiscCollider>& r) {
        r.field("rotatingDisc", &RotatingDiscCollider::rotatingDisc);
    }
};

}  // namespace game
