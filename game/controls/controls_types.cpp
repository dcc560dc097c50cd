/*
 * Adds the sound, steering, gear and settings components to the engine's registry in one call. The
 * three settings dialogues are separate types that share the "Controls" preference, which
 * SetControls reads when it starts.
 */
#include "game/controls/controls_types.h"

#include "engine/core/reflect.h"
#include "game/controls/gear_button.h"
#include "game/controls/set_controls.h"
#include "game/controls/setting_button_type_dialogue.h"
#include "game/controls/setting_dialogue.h"
#include "game/controls/setting_toggle_type_dialogue.h"
#include "game/controls/sounds.h"
#include "game/controls/steering.h"
#include "game/controls/steering_wheel_feed.h"

namespace game {

void registerControlsTypes() {
    auto& r = engine::registry();
    r.add<Sounds>();
    r.add<Steering>();
    r.add<SteeringWheelFeed>();
    r.add<SetControls>();
    r.add<GearButton>();
    r.add<SettingDialogue>();
    r.add<SettingButtonTypeDialogue>();
    r.add<SettingToggleTypeDialogue>();
}

}  // namespace game
