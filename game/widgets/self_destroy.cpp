/*
 * Destroys the whole object, not just this component, when the DestroyFunction call scheduled by
 * start comes due.
 */
#include "game/widgets/self_destroy.h"

#include "engine/core/object.h"

namespace game {

void SelfDestroy::DestroyFunction() { object().destroy(); }

void SelfDestroy::reflect(engine::Reflect<SelfDestroy>& r) {
    r.field("time", &SelfDestroy::time).op("DestroyFunction", &SelfDestroy::DestroyFunction);
}

}  // namespace game
