/*
 * Turns the stored "Controls" preference into one of three set-ups. Each set-up first calls
 * showOnly, which sets the vehicle package's mode and leaves one control set active, then hands
 * that set's controls to the MobileInputs collector. An empty or unknown scheme changes nothing,
 * so the objects and the mode stay as they were. The preference is read only in start, so storing
 * another scheme later does not swap the sets by itself.
 */
#include "game/controls/set_controls.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/vehicle/mobile_inputs.h"
#include "engine/vehicle/vehicle_settings.h"

namespace game {

using engine::VehicleSettings;

// "Arrow", which two settings dialogues store for the left and right buttons, gets the
// button set too: otherwise a player of those menus could never steer with buttons.
void SetControls::start() {
    const std::string scheme = engine().prefs().getString("Controls", "");
    if (scheme == "Steering") useSteering();
    else if (scheme == "Tilt") useTilt();
    else if (scheme == "Buttons" || scheme == "Arrow") useButtons();
}

void SetControls::useSteering() {
    showOnly(SteeringControls, VehicleSettings::kSteeringWheel);
    // A missing collector skips just the hand-over; the mode and the visible set have been changed
    // by then.
    if (auto* inputs = need(mobileButton, "mobileButton")) {
        inputs->gas = SteeringRace;
        inputs->brake = SteeringBreak;
        inputs->steeringWheel = SteeringWheel;
    }
}

// Tilt has no steering control on screen, so just the two pedals are handed over; the collector's
// wheel, left and right keep what they held.
void SetControls::useTilt() {
    showOnly(TiltControls, VehicleSettings::kGyro);
    if (auto* inputs = need(mobileButton, "mobileButton")) {
        inputs->gas = TiltRace;
        inputs->brake = TiltBreak;
    }
}

void SetControls::useButtons() {
    showOnly(ButtonControls, VehicleSettings::kTouchScreen);
    if (auto* inputs = need(mobileButton, "mobileButton")) {
        inputs->gas = ButtonRace;
        inputs->brake = ButtonBreak;
        inputs->left = ButtonTurnLeft;
        inputs->right = ButtonTurnRight;
    }
}

// Pass one of this component's own three set members, not a copy: the loop compares addresses, so
// a copy would match none and all three sets would be hidden.
void SetControls::showOnly(const engine::ObjectRef& chosen, int mode) {
    VehicleSettings::of(engine()).mobileControllerMode = mode;
    const std::pair<const engine::ObjectRef*, const char*> sets[] = {
        {&SteeringControls, "SteeringControls"}, {&TiltControls, "TiltControls"}, {&ButtonControls, "ButtonControls"}};
    for (auto [set, field] : sets)
        if (auto* o = need(*set, field)) o->setActive(set == &chosen);
}

void SetControls::reflect(engine::Reflect<SetControls>& r) {
    r.field("mobileButton", &SetControls::mobileButton)
        .field("SteeringControls", &SetControls::SteeringControls)
        .field("SteeringRace", &SetControls::SteeringRace)
        .field("SteeringBreak", &SetControls::SteeringBreak)
        .field("SteeringWheel", &SetControls::SteeringWheel)
        .field("TiltControls", &SetControls::TiltControls)
        .field("TiltRace", &SetControls::TiltRace)
        .field("TiltBreak", &SetControls::TiltBreak)
        .field("ButtonControls", &SetControls::ButtonControls)
        .field("ButtonRace", &SetControls::ButtonRace)
        .field("ButtonBreak", &SetControls::ButtonBreak)
        .field("ButtonTurnLeft", &SetControls::ButtonTurnLeft)
        .field("ButtonTurnRight", &SetControls::ButtonTurnRight);
}

}  // namespace game
