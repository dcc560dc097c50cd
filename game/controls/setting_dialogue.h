// SettingDialogue: the settings dialogue with scheme toggles, a sound on/off button and the
// quality switch. On the very first run it opens by itself and switches sound on. Applying
// a scheme stores it and sets the vehicle package's mode at once.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class Toggle;
}

namespace game {

class iButton;
class Sounds;

class SettingDialogue : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SettingDialogue";

    engine::ObjectRef settingDialouge;   // the dialogue's panel
    engine::ComponentRef<engine::Toggle> Tilt;
    engine::ComponentRef<engine::Toggle> Buttons;
    engine::ComponentRef<engine::Toggle> Steering;
    engine::ComponentRef<iButton> soundButton;
    engine::ComponentRef<Sounds> sounds;

    void ShowSettingDialogue();
    void HideSettingDialogue();   // applies the chosen scheme, then closes
    void SetControls();
    void SelectTilt();
    void SelectButtons();
    void SelectSteering();
    void SoundOn();
    void SoundOff();
    void SoundOnOff();
    void QualityOn();
    void QualityOff();
    void UpdateUI();              // the toggles and the sound button show what is stored

    void onEnable() override { UpdateUI(); }
    void start() override;
    static void reflect(engine::Reflect<SettingDialogue>& r);

private:
    void select(const char* scheme, int mode);
    void storeSound(int on);
    void setQuality(int on, int level);
};

}  // namespace game
