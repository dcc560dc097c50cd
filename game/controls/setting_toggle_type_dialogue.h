// SettingToggleTypeDialogue: a settings dialogue of scheme toggles and sound toggles,
// stored only when the player confirms. It opens by itself for as long as no scheme has
// been chosen. Its select and sound operations only say what was pressed.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class Toggle;
}

namespace game {

class SettingToggleTypeDialogue : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SettingToggleTypeDialogue";

    engine::ObjectRef SettingDialogueObj;   // carries the Dialogue that opens and closes it
    engine::ComponentRef<engine::Toggle> Tilt;
    engine::ComponentRef<engine::Toggle> Arrow;
    engine::ComponentRef<engine::Toggle> Steering;
    engine::ComponentRef<engine::Toggle> SoundOn;
    engine::ComponentRef<engine::Toggle> SoundOff;

    void SetToggle();     // the toggles show what is stored
    void SetControls();   // confirms: scheme, sound, closes
    void SelectSteering();
    void SelectArrow();
    void SelectTilt();
    void SelectJoyStick();
    void SoundON();
    void SoundOFF();

    void start() override;
    static void reflect(engine::Reflect<SettingToggleTypeDialogue>& r);

private:
    void storeScheme();
    void storeSound();
    void say(const char* line);
};

}  // namespace game
