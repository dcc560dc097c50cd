/*
 * Shows or hides a pair of arrows by comparing a page number with both ends of its range.
 */
#include "game/selection/page_buttons.h"

namespace game {

namespace {
// An unset button is skipped, so a panel may have just one arrow.
void setShown(const engine::ObjectRef& button, bool shown) {
    if (auto* o = button.get()) o->setActive(shown);
}
}  // namespace

void setPageButtons(const engine::ObjectRef& next, const engine::ObjectRef& previous, int number, int min, int max) {
    if (number != min && number != max) {
        setShown(next, true);
        setShown(previous, true);
    }
    if (number == min) {
        setShown(previous, false);
        setShown(next, true);
    }
    if (number == max) {
        setShown(next, false);
        setShown(previous, true);
    }
}

}  // namespace game
