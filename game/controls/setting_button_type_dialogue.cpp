/*
 * Stores a control scheme as soon as one of three buttons is pressed, and opens its dialogue at
 * start while none is stored. The vehicle package's mode is not set here; the SetControls
 * component derives it from the stored scheme.
 */
#include "game/controls/setting_button_type_dialogue.h"

#include <string>

#include "engine/core/engine.h"
#include "game/menus/dialogue.h"

namespace game {

void SettingButtonTypeDialogue::start() {
    if (engine().prefs().getString("Controls", "").empty()) openDialogue(*this, SettingDialogueObj, "SettingDialogueObj");
}

void SettingButtonTypeDialogue::SelectSteering() { select("Steering"); }
void SettingButtonTypeDialogue::SelectArrow() { select("Arrow"); }
void SettingButtonTypeDialogue::SelectTilt() { select("Tilt"); }

// The string is stored as it stands, so it must be one that SetControls::start compares with;
// "Arrow" leads to the button set there.
void SettingButtonTypeDialogue::select(const char* scheme) {
    engine().prefs().setString("Controls", scheme);
    engine().log().write(std::string(scheme) + " Selected");
}

void SettingButtonTypeDialogue::reflect(engine::Reflect<SettingButtonTypeDialogue>& r) {
    r.field("SettingDialogueObj", &SettingButtonTypeDialogue::SettingDialogueObj)
        .op("SelectSteering", &SettingButtonTypeDialogue::SelectSteering)
        .op("SelectArrow", &SettingButtonTypeDialogue::SelectArrow)
        .op("SelectTilt", &SettingButtonTypeDialogue::SelectTilt);
}

}  // namespace game
