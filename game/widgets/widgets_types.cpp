/*
 * Adds the widget types to the engine's registry, one explicit call for each. Including a widget's
 * header does not register it: a new widget needs both its include above and its own add line in
 * registerWidgetsTypes. The names and members of the widgets are not repeated here, since the
 * classes carry them in kTypeName and reflect.
 */
#include "game/widgets/widgets_types.h"

#include "engine/core/reflect.h"
#include "game/widgets/animation_delay.h"
#include "game/widgets/bar.h"
#include "game/widgets/change_image_on_click.h"
#include "game/widgets/change_objects.h"
#include "game/widgets/i_bar.h"
#include "game/widgets/i_blink.h"
#include "game/widgets/i_button.h"
#include "game/widgets/i_count_animation.h"
#include "game/widgets/i_detail.h"
#include "game/widgets/i_rect_animation.h"
#include "game/widgets/indicator_on_off_sprite.h"
#include "game/widgets/point_bar.h"
#include "game/widgets/self_destroy.h"
#include "game/widgets/self_hide.h"
#include "game/widgets/sliding_number.h"
#include "game/widgets/text_count_effect.h"
#include "game/widgets/text_type_effect.h"
#include "game/widgets/toggle_button.h"
#include "game/widgets/toggle_buttons.h"
#include "game/widgets/toggle_objects.h"

namespace game {

void registerWidgetsTypes() {
    // Held by reference, so the types go into the registry that engine::registry() returns and not
    // into a local copy.
    engine::Registry& r = engine::registry();
    r.add<iBar>();
    r.add<Bar>();
    r.add<PointBar>();
    r.add<iDetail>();
    r.add<iCountAnimation>();
    r.add<SlidingNumber>();
    r.add<TextCountEffect>();
    r.add<TextTypeEffect>();
    r.add<iBlink>();
    r.add<iRectAnimation>();
    r.add<iButton>();
    r.add<ToggleButton>();
    r.add<ToggleButtons>();
    r.add<ToggleObjects>();
    r.add<ChangeObjects>();
    r.add<ChangeImageOnClick>();
    r.add<IndicatorOnOffSprite>();
    r.add<AnimationDelay>();
    r.add<SelfDestroy>();
    r.add<SelfHide>();
}

}  // namespace game
