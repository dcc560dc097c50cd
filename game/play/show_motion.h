// ShowMotion: a trigger volume that starts a slow motion when a car drives into it.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class TimeManager;

class ShowMotion : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ShowMotion";

    engine::ComponentRef<TimeManager> timeManager;

    void onTriggerEnter(engine::Collider& other) override;
    static void reflect(engine::Reflect<ShowMotion>& r);
};

}  // namespace game
