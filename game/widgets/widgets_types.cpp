#include "game/widgets/widgets_types.h"

#include "engine/core/reflect.h"
#include "game/widgets/bar.h"
#include "game/widgets/i_bar.h"
#include "game/widgets/i_count_animation.h"
#include "game/widgets/i_detail.h"
#include "game/widgets/point_bar.h"
#include "game/widgets/sliding_number.h"
#include "game/widgets/text_count_effect.h"
#include "game/widgets/text_type_effect.h"

namespace game {

void registerWidgetsTypes() {
    engine::Registry& r = engine::registry();
    r.add<iBar>();
    r.add<Bar>();
    r.add<PointBar>();
    r.add<iDetail>();
    r.add<iCountAnimation>();
    r.add<SlidingNumber>();
    r.add<TextCountEffect>();
    r.add<TextTypeEffect>();
}

}  // namespace game
