/*
 * Keeps the scheme, sound and quality choices in the preferences and passes each on at once: the
 * scheme to the vehicle package's mode, sound to the button and the scene's Sounds, quality to the
 * engine's quality level. The scheme toggles are read when SetControls runs, which
 * HideSettingDialogue does before it closes the panel. UpdateUI goes the other way, from the
 * preferences to the widgets, both at start and whenever the component is enabled.
 */
#include "game/controls/setting_dialogue.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/toggle.h"
#include "engine/vehicle/vehicle_settings.h"
#include "game/controls/stored_quality.h"
#include "game/controls/sounds.h"
#include "game/widgets/i_button.h"

namespace game {

using engine::VehicleSettings;

namespace {
// A reference that yields no toggle counts as off, so a dialogue may leave out a scheme.
bool isOn(const engine::ComponentRef<engine::Toggle>& toggle) {
    auto* t = toggle.get();
    return t && t->isOn();
}

// Only turns a toggle on; the other schemes' toggles are not turned off here.
void switchOn(const engine::ComponentRef<engine::Toggle>& toggle) {
    if (auto* t = toggle.get()) t->setIsOn(true);
}
}  // namespace

void SettingDialogue::start() {
    auto& prefs = engine().prefs();
    // Both must hold: a stored scheme keeps the panel from opening, and so does the flag that
    // SetControls sets to 1.
    if (prefs.getString("Controls", "").empty() && prefs.getInt("ShowSettingDialogue", 0) == 0) {
        ShowSettingDialogue();
        SoundOn();
    }
    // Comes after SoundOn, so the sound button is drawn from the value just stored.
    UpdateUI();
}

void SettingDialogue::ShowSettingDialogue() {
    if (auto* panel = need(settingDialouge, "settingDialouge")) panel->setActive(true);
}

void SettingDialogue::HideSettingDialogue() {
    SetControls();
    if (auto* panel = need(settingDialouge, "settingDialouge")) panel->setActive(false);
}

// Inside this class the name means this method, not the SetControls component. The first toggle
// found on wins, in the order Tilt, Buttons, Steering; with none on, the stored scheme and the
// mode are kept.
void SettingDialogue::SetControls() {
    if (isOn(Tilt)) SelectTilt();
    else if (isOn(Buttons)) SelectButtons();
    else if (isOn(Steering)) SelectSteering();
    // Set even when no toggle was on, so closing the dialogue without a choice also keeps it from
    // opening by itself at a later start.
    engine().prefs().setInt("ShowSettingDialogue", 1);
}

void SettingDialogue::SelectTilt() { select("Tilt", VehicleSettings::kGyro); }
void SettingDialogue::SelectButtons() { select("Buttons", VehicleSettings::kTouchScreen); }
void SettingDialogue::SelectSteering() { select("Steering", VehicleSettings::kSteeringWheel); }

// Writes the preference and the mode together so that they agree. The visible control sets are
// left alone; the SetControls component chooses those at its own start.
void SettingDialogue::select(const char* scheme, int mode) {
    engine().prefs().setString("Controls", scheme);
    VehicleSettings::of(engine()).mobileControllerMode = mode;
}

void SettingDialogue::SoundOn() { storeSound(1); }
void SettingDialogue::SoundOff() { storeSound(0); }

// Takes 1 or 0 and stores it before the button and the scene's Sounds are told. Either of those
// may be missing without holding up the other.
void SettingDialogue::storeSound(int on) {
    engine().prefs().setInt("Sound", on);
    if (auto* button = need(soundButton, "soundButton")) on ? button->SetOnState() : button->SetOffState();
    if (auto* scene = need(sounds, "sounds")) scene->SetAudioListener();
}

// Read with the default on: a player who never chose finds sound on and switches it off.
void SettingDialogue::SoundOnOff() {
    // Any stored value but 1 counts as off: with 0 stored, a press stores 1, and the next press
    // stores 0 again.
    if (engine().prefs().getInt("Sound", 1) == 1) SoundOff();
    else SoundOn();
}

void SettingDialogue::QualityOn() { setQuality(1, kQualityOnLevel); }
void SettingDialogue::QualityOff() { setQuality(0, kQualityOffLevel); }

// The preference holds just the 1 or 0, while the engine gets the separate level constant that the
// caller pairs with it.
void SettingDialogue::setQuality(int on, int level) {
    engine().prefs().setInt("Quality", on);
    setQualityLevel(engine(), level);
}

void SettingDialogue::UpdateUI() {
    // With nothing stored, the Steering toggle is switched on, so closing the dialogue with that
    // toggle alone on stores "Steering".
    const std::string scheme = engine().prefs().getString("Controls", "Steering");
    if (scheme == "Steering") switchOn(Steering);
    else if (scheme == "Tilt") switchOn(Tilt);
    else if (scheme == "Buttons") switchOn(Buttons);
    if (auto* button = need(soundButton, "soundButton")) {
        if (engine().prefs().getInt("Sound", 1) == 1) button->SetOnState();
        else button->SetOffState();
    }
}

void SettingDialogue::reflect(engine::Reflect<SettingDialogue>& r) {
    r.field("settingDialouge", &SettingDialogue::settingDialouge)
        .field("Tilt", &SettingDialogue::Tilt)
        .field("Buttons", &SettingDialogue::Buttons)
        .field("Steering", &SettingDialogue::Steering)
        .field("soundButton", &SettingDialogue::soundButton)
        .field("sounds", &SettingDialogue::sounds)
        .op("ShowSettingDialogue", &SettingDialogue::ShowSettingDialogue)
        .op("HideSettingDialogue", &SettingDialogue::HideSettingDialogue)
        .op("SetControls", &SettingDialogue::SetControls)
        .op("SelectTilt", &SettingDialogue::SelectTilt)
        .op("SelectButtons", &SettingDialogue::SelectButtons)
        .op("SelectSteering", &SettingDialogue::SelectSteering)
        .op("SoundOn", &SettingDialogue::SoundOn)
        .op("SoundOff", &SettingDialogue::SoundOff)
        .op("SoundOnOff", &SettingDialogue::SoundOnOff)
        .op("QualityOn", &SettingDialogue::QualityOn)
        .op("QualityOff", &SettingDialogue::QualityOff)
        .op("UpdateUI", &SettingDialogue::UpdateUI);
}

}  // namespace game
