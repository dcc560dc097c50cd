#include "game/widgets/widgets_types.h"

#include "engine/core/reflect.h"
#include "game/widgets/bar.h"
#include "game/widgets/i_bar.h"
#include "game/widgets/i_detail.h"
#include "game/widgets/point_bar.h"

namespace game {

void registerWidgetsTypes() {
    engine::Registry& r = engine::registry();
    r.add<iBar>();
    r.add<Bar>();
    r.add<PointBar>();
    r.add<iDetail>();
}

}  // namespace game
