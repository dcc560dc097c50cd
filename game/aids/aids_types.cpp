/*
 * Puts the three driving-aid behaviours into the engine's type registry, with one add() call for
 * each class.
 */
#include "game/aids/aids_types.h"

#include "engine/core/reflect.h"
#include "game/aids/guide_lines.h"
#include "game/aids/parking_sensors.h"
#include "game/aids/setting_switch.h"

namespace game {

void registerAidsTypes() {
    auto& r = engine::registry();
    r.add<ParkingSensors>();
    r.add<GuideLines>();
    r.add<SettingSwitch>();
}

}  // namespace game
