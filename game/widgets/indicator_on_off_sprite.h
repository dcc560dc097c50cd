// IndicatorOnOffSprite: flashes the image on its own object while enabled: shown for the
// first half of each period of `time` game seconds, hidden for the second.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class IndicatorOnOffSprite : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "IndicatorOnOffSprite";

    void onEnable() override { IndicatorOn(); }
    void onDisable() override { IndicatorOff(); }

    void IndicatorOn();    // starts flashing, shown first
    void IndicatorOff();   // stops flashing; the image stays as it is
    void ShowImage();
    void HideImage();

    static void reflect(engine::Reflect<IndicatorOnOffSprite>& r);

private:
    void showImage(bool shown);
    float time = 1;   // the period, in seconds
};

}  // namespace game
