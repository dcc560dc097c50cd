// ProgressBar: a task progress bar. The fill starts only through ShowProgress (see
// FillBar); every value of it, 101 included, is drawn, and when full the bar only hides.
#pragma once
#include "game/level_objects/fill_bar.h"

namespace game {

class Bar;

class ProgressBar : public FillBar {
public:
    static constexpr const char* kTypeName = "ProgressBar";

    engine::ComponentRef<Bar> bar;

    void CarParked() override;

    static void reflect(engine::Reflect<ProgressBar>& r);

protected:
    void draw(float value) override;
};

}  // namespace game
