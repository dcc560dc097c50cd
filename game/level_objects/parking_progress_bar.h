// ParkingProgressBar: the HUD's parking progress bar. Shown by the bay when the vehicle is
// parked, it fills at once (see FillBar); when full it completes the level and hides.
#pragma once
#include "game/level_objects/fill_bar.h"

namespace game {

class iBar;

class ParkingProgressBar : public FillBar {
public:
    static constexpr const char* kTypeName = "ParkingProgressBar";

    engine::ComponentRef<iBar> progressBar;

    void CarParked() override;

    void onEnable() override;
    static void reflect(engine::Reflect<ParkingProgressBar>& r);

protected:
    void draw(float value) override;   // 101, the end of the fill, is never drawn
};

}  // namespace game
