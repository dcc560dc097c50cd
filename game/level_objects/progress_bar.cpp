/*
 * Forwards fill values to a Bar widget without filtering, and hides the object once the fill is
 * done.
 */
#include "game/level_objects/progress_bar.h"

#include "engine/core/object.h"
#include "game/widgets/bar.h"

namespace game {

void ProgressBar::draw(float value) {
    if (auto* b = need(bar, "bar")) b->setValue(value);
}

void ProgressBar::CarParked() { object().setActive(false); }

void ProgressBar::reflect(engine::Reflect<ProgressBar>& r) { r.base<FillBar>().field("bar", &ProgressBar::bar); }

}  // namespace game
