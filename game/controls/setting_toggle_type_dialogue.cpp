/*
 * Copies the stored scheme and sound into toggles at start, and copies the toggles back to the
 * preferences when SetControls confirms. In between, the toggles alone hold the player's choice,
 * since the select and sound operations just write a log line. Confirming also switches the main
 * camera's audio listener and closes the dialogue. The vehicle package's mode is not touched here;
 * the SetControls component sets it from the stored scheme at its own start.
 */
#include "game/controls/setting_toggle_type_dialogue.h"

#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/toggle.h"
#include "game/menus/dialogue.h"

namespace game {

namespace {
// A reference that yields no toggle counts as off, so the store methods pass over it.
bool isOn(const engine::ComponentRef<engine::Toggle>& toggle) {
    auto* t = toggle.get();
    return t && t->isOn();
}

void switchOn(const engine::ComponentRef<engine::Toggle>& toggle) {
    if (auto* t = toggle.get()) t->setIsOn(true);
}

// The listener on the main camera's object: the camera the scene is seen through.
engine::AudioListener* mainListener(engine::Engine& engine) {
    // The result is null when there is no active camera or its object has no listener, so callers
    // must test it.
    auto* camera = engine::Camera::active(engine);
    return camera ? camera->object().getComponent<engine::AudioListener>() : nullptr;
}
}  // namespace

void SettingToggleTypeDialogue::start() {
    if (engine().prefs().getString("Controls", "").empty()) openDialogue(*this, SettingDialogueObj, "SettingDialogueObj");
    // Runs whether or not the dialogue was opened, so the toggles match the preferences if it is
    // opened later.
    SetToggle();
}

// Sound is read with the default off here, so a fresh install shows SoundOff on.
void SettingToggleTypeDialogue::SetToggle() {
    const std::string scheme = engine().prefs().getString("Controls", "");
    // An empty scheme matches no branch and leaves the three scheme toggles as they are.
    if (scheme == "Steering") switchOn(Steering);
    else if (scheme == "Tilt") switchOn(Tilt);
    else if (scheme == "Arrow") switchOn(Arrow);
    switchOn(engine().prefs().getInt("Sound", 0) != 0 ? SoundOn : SoundOff);
}

// Here the name means this method, not the SetControls component. Both choices are stored before
// the panel is looked up, so they are kept even if it is missing.
void SettingToggleTypeDialogue::SetControls() {
    storeScheme();
    storeSound();
    if (auto* panel = need(SettingDialogueObj, "SettingDialogueObj")) {
        // The Dialogue component does the closing when the panel has one; a panel without it is
        // simply deactivated.
        if (auto* dialogue = panel->getComponent<Dialogue>()) dialogue->HideDialogue();
        else panel->setActive(false);
    }
    // SettingDialogue tests this same flag at start, so confirming here also keeps that dialogue
    // from opening by itself.
    engine().prefs().setInt("ShowSettingDialogue", 1);
}

void SettingToggleTypeDialogue::storeScheme() {
    // If several toggles are on, Tilt goes before Arrow and Arrow before Steering. With none on
    // the result is null and the stored scheme is kept.
    const char* scheme = isOn(Tilt) ? "Tilt" : isOn(Arrow) ? "Arrow" : isOn(Steering) ? "Steering" : nullptr;
    if (scheme) engine().prefs().setString("Controls", scheme);
}

// With neither toggle on, both the preference and the listener stay unchanged; with both on,
// SoundOn wins. The preference is stored even when there is no listener to switch.
void SettingToggleTypeDialogue::storeSound() {
    auto* listener = mainListener(engine());
    if (isOn(SoundOn)) {
        engine().prefs().setInt("Sound", 1);
        if (listener) listener->setEnabled(true);
    } else if (isOn(SoundOff)) {
        if (listener) listener->setEnabled(false);
        engine().prefs().setInt("Sound", 0);
    }
}

void SettingToggleTypeDialogue::say(const char* line) { engine().log().write(line); }
void SettingToggleTypeDialogue::SelectSteering() { say("Steering Selected"); }
void SettingToggleTypeDialogue::SelectArrow() { say("Arrow Selected"); }
void SettingToggleTypeDialogue::SelectTilt() { say("Tilt Selected"); }
void SettingToggleTypeDialogue::SelectJoyStick() { say("Steering Selected"); }
void SettingToggleTypeDialogue::SoundON() { say("Sound is ON"); }
void SettingToggleTypeDialogue::SoundOFF() { say("Sound is OFF"); }

// Mind the case of the names: SoundOn and SoundOff are the toggle fields, SoundON and SoundOFF the
// operations that write to the log.
void SettingToggleTypeDialogue::reflect(engine::Reflect<SettingToggleTypeDialogue>& r) {
    r.field("SettingDialogueObj", &SettingToggleTypeDialogue::SettingDialogueObj)
        .field("Tilt", &SettingToggleTypeDialogue::Tilt)
        .field("Arrow", &SettingToggleTypeDialogue::Arrow)
        .field("Steering", &SettingToggleTypeDialogue::Steering)
        .field("SoundOn", &SettingToggleTypeDialogue::SoundOn)
        .field("SoundOff", &SettingToggleTypeDialogue::SoundOff)
        .op("SetToggle", &SettingToggleTypeDialogue::SetToggle)
        .op("SetControls", &SettingToggleTypeDialogue::SetControls)
        .op("SelectSteering", &SettingToggleTypeDialogue::SelectSteering)
        .op("SelectArrow", &SettingToggleTypeDialogue::SelectArrow)
        .op("SelectTilt", &SettingToggleTypeDialogue::SelectTilt)
        .op("SelectJoyStick", &SettingToggleTypeDialogue::SelectJoyStick)
        .op("SoundON", &SettingToggleTypeDialogue::SoundON)
        .op("SoundOFF", &SettingToggleTypeDialogue::SoundOFF);
}

}  // namespace game
