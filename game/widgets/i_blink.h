// iBlink: blinks the image on its own object from its first frame on: shown for half a
// second of game time, hidden for the next half, by flipping the tint's alpha.
#pragma once
#include <span>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/image.h"

namespace game {

class iBlink : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "iBlink";
    enum class BlinkType { Simple, WithSound };

    // Scene data only: neither changes the blinking.
    BlinkType blinkType = BlinkType::Simple;
    float blinkSpeed = 0;

    void start() override;   // takes its own image and starts blinking
    void StartBlinking();    // (re)starts the blink routine
    void StopBlinking();     // the image keeps its present alpha

    static void reflect(engine::Reflect<iBlink>& r);

private:
    engine::Routine Blink();
    engine::ComponentRef<engine::Image> image;
};

std::span<const engine::EnumName> enumNames(iBlink::BlinkType);

}  // namespace game
