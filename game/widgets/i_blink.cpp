#include "game/widgets/i_blink.h"

#include "game/widgets/toggling.h"

namespace game {

namespace {
constexpr engine::EnumName kBlinkTypes[] = {{"Simple", 0}, {"WithSound", 1}};
constexpr float kHalfPeriod = 0.5f;
}  // namespace

std::span<const engine::EnumName> enumNames(iBlink::BlinkType) { return kBlinkTypes; }

void iBlink::start() {
    image = ownImage(*this);
    StartBlinking();
}

void iBlink::StartBlinking() {
    stopAllRoutines();
    startRoutine(Blink());
}

void iBlink::StopBlinking() { stopAllRoutines(); }

// A hidden image (alpha exactly 0) shows; any other alpha counts as shown and hides, so an
// image that starts half transparent blinks too instead of staying as it was.
engine::Routine iBlink::Blink() {
    for (;;) {
        if (auto* shown = image.get()) shown->color.a = shown->color.a == 0 ? 1.0f : 0.0f;
        co_await engine::waitSeconds(kHalfPeriod);
    }
}

void iBlink::reflect(engine::Reflect<iBlink>& r) {
    r.field("blinkType", &iBlink::blinkType)
        .field("blinkSpeed", &iBlink::blinkSpeed)
        .field("image", &iBlink::image)
        .op("StartBlinking", &iBlink::StartBlinking)
        .op("StopBlinking", &iBlink::StopBlinking);
}

}  // namespace game
