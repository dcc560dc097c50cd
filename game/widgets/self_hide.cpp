/*
 * Switches the whole object off without destroying it, when the HideFunction call scheduled by
 * start comes due.
 */
#include "game/widgets/self_hide.h"

#include "engine/core/object.h"

namespace game {

void SelfHide::HideFunction() { object().setActive(false); }

void SelfHide::reflect(engine::Reflect<SelfHide>& r) {
    r.field("time", &SelfHide::time).op("HideFunction", &SelfHide::HideFunction);
}

}  // namespace game
