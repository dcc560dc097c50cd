#include "game/selection/mode_selection.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace game {

namespace {
using Choice = ModeSelection::Choice;
// In the order that wins when a set has several toggles on.
constexpr Choice kDifficulties[] = {{&ModeSelection::easyToggle, "Easy"},
                                    {&ModeSelection::mediumToggle, "Medium"},
                                    {&ModeSelection::hardToggle, "Hard"}};
constexpr Choice kWeathers[] = {{&ModeSelection::sunnyModeToggle, "Sunny"},
                                {&ModeSelection::nightModeToggle, "Night"},
                                {&ModeSelection::raingModeToggle, "Raining"},
                                {&ModeSelection::snowModeToggle, "Snow"}};
}  // namespace

void ModeSelection::start() { UpdateUI(); }

void ModeSelection::ShowModeSelectionDialogue() {
    if (auto* dialogue = need(modeSelectionDialogue, "modeSelectionDialogue")) dialogue->setActive(true);
}

void ModeSelection::HideModeSelectionDialogue() {
    SetDifficultyModes();
    SetWeatherModes();
    if (auto* dialogue = need(modeSelectionDialogue, "modeSelectionDialogue")) dialogue->setActive(false);
}

void ModeSelection::UpdateUI() {
    showStored(kDifficulties, "Difficulty", "Easy");
    showStored(kWeathers, "Weather", "Sunny");
}

void ModeSelection::SetDifficultyModes() { storeFirstOn(kDifficulties, "Difficulty"); }
void ModeSelection::SetWeatherModes() { storeFirstOn(kWeathers, "Weather"); }

// The matching toggle goes on and the rest of its set off. The set's group cannot do the
// second part while the dialog is closed: its toggles join the group only once shown, and
// the group would then keep the scene's default on instead of the stored choice.
void ModeSelection::showStored(std::span<const Choice> choices, const char* key, const char* fallback) {
    std::string stored = engine().prefs().getString(key, fallback);
    bool known = std::any_of(choices.begin(), choices.end(), [&](const Choice& c) { return stored == c.value; });
    if (!known) return;
    for (const Choice& c : choices)
        if (auto* toggle = (this->*c.toggle).get()) toggle->setIsOn(stored == c.value);
}

void ModeSelection::storeFirstOn(std::span<const Choice> choices, const char* key) {
    for (const Choice& c : choices)
        if (auto* toggle = (this->*c.toggle).get(); toggle && toggle->isOn()) {
            engine().prefs().setString(key, c.value);
            return;
        }
}

void ModeSelection::reflect(engine::Reflect<ModeSelection>& r) {
    r.field("modeSelectionDialogue", &ModeSelection::modeSelectionDialogue)
        .field("easyToggle", &ModeSelection::easyToggle)
        .field("mediumToggle", &ModeSelection::mediumToggle)
        .field("hardToggle", &ModeSelection::hardToggle)
        .field("sunnyModeToggle", &ModeSelection::sunnyModeToggle)
        .field("nightModeToggle", &ModeSelection::nightModeToggle)
        .field("raingModeToggle", &ModeSelection::raingModeToggle)
        .field("snowModeToggle", &ModeSelection::snowModeToggle)
        .op("ShowModeSelectionDialogue", &ModeSelection::ShowModeSelectionDialogue)
        .op("HideModeSelectionDialogue", &ModeSelection::HideModeSelectionDialogue)
        .op("UpdateUI", &ModeSelection::UpdateUI)
        .op("SetDifficultyModes", &ModeSelection::SetDifficultyModes)
        .op("SetWeatherModes", &ModeSelection::SetWeatherModes);
}

}  // namespace game
