// Elivator: an elevator that rises by itself when a "Car" collider drives on.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class Animation;
}

namespace game {

class Elivator : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Elivator";
    static constexpr const char* kUpClip = "Elivator Up";
    static constexpr const char* kDownClip = "Elivator Down";

    engine::ComponentRef<engine::Animation> animation;

    void ElivatorUp();
    void ElivatorDown();

    void onTriggerEnter(engine::Collider& other) override;
    static void reflect(engine::Reflect<Elivator>& r);
};

}  // namespace game
