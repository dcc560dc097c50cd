// ClickSounds: every button under this object clicks when pressed. The click is added to
// each button's scene bindings (which code that rewires a button's listeners leaves alone),
// once, before the first frame; buttons hidden at that moment are included.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class AudioSource;
}

namespace game {

class ClickSounds : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ClickSounds";

    engine::ComponentRef<engine::AudioSource> click;

    void start() override;
    static void reflect(engine::Reflect<ClickSounds>& r);
};

}  // namespace game
