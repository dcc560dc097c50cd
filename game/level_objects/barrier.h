// Barrier: a barrier arm that lifts while the vehicle's body collider passes under it.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class Animation;
}

namespace game {

class Barrier : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Barrier";
    static constexpr const char* kOpenClip = "Barrier Open";
    static constexpr const char* kCloseClip = "Barrier Close";

    bool isOpen = false;

    void start() override;   // finds the animation player on its own object
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void reflect(engine::Reflect<Barrier>& r);

private:
    void swing(const char* clip, bool open);

    engine::ComponentRef<engine::Animation> animation;
};

}  // namespace game
