// ModeSelection: the mode dialog. Two toggle sets choose the difficulty and the weather;
// they show the stored choices when the dialog's behaviour starts, and closing the dialog
// stores the choices ("Difficulty", "Weather"). A set with no toggle on stores nothing.
#pragma once
#include <span>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/toggle.h"

namespace game {

class ModeSelection : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ModeSelection";

    engine::ObjectRef modeSelectionDialogue;
    engine::ComponentRef<engine::Toggle> easyToggle;
    engine::ComponentRef<engine::Toggle> mediumToggle;
    engine::ComponentRef<engine::Toggle> hardToggle;
    engine::ComponentRef<engine::Toggle> sunnyModeToggle;
    engine::ComponentRef<engine::Toggle> nightModeToggle;
    engine::ComponentRef<engine::Toggle> raingModeToggle;
    engine::ComponentRef<engine::Toggle> snowModeToggle;

    void start() override;

    void ShowModeSelectionDialogue();
    void HideModeSelectionDialogue();
    void UpdateUI();
    void SetDifficultyModes();
    void SetWeatherModes();

    static void reflect(engine::Reflect<ModeSelection>& r);

    // One toggle of a set and the value it stands for.
    struct Choice {
        engine::ComponentRef<engine::Toggle> ModeSelection::*toggle;
        const char* value;
    };

private:
    void showStored(std::span<const Choice> choices, const char* key, const char* fallback);
    void storeFirstOn(std::span<const Choice> choices, const char* key);
};

}  // namespace game
