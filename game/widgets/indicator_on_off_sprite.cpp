/*
 * Flashes an image with two repeating timers of equal period, the hiding one starting half a
 * period late. With time = 1, ShowImage is due at 0, 1, 2 and HideImage at 0.5, 1.5, 2.5. Both are
 * scheduled by name, under the names that reflect registers.
 */
#include "game/widgets/indicator_on_off_sprite.h"

#include "game/widgets/toggling.h"

namespace game {

void IndicatorOnOffSprite::IndicatorOn() {
    invokeRepeating("ShowImage", 0, time);
    invokeRepeating("HideImage", 0.5f * time, time);
}

void IndicatorOnOffSprite::IndicatorOff() { cancelInvoke(); }

void IndicatorOnOffSprite::ShowImage() { showImage(true); }
void IndicatorOnOffSprite::HideImage() { showImage(false); }

// The image is looked up on every call, so none is held between flashes; without one the call
// changes nothing.
void IndicatorOnOffSprite::showImage(bool shown) {
    if (auto* image = ownImage(*this)) image->setEnabled(shown);
}

void IndicatorOnOffSprite::reflect(engine::Reflect<IndicatorOnOffSprite>& r) {
    r.field("time", &IndicatorOnOffSprite::time)
        .op("IndicatorOn", &IndicatorOnOffSprite::IndicatorOn)
        .op("IndicatorOff", &IndicatorOnOffSprite::IndicatorOff)
        .op("ShowImage", &IndicatorOnOffSprite::ShowImage)
        .op("HideImage", &IndicatorOnOffSprite::HideImage);
}

}  // namespace game
