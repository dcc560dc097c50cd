// SettingButtonTypeDialogue: a settings dialogue of three buttons, each storing a control
// scheme at once. It opens by itself for as long as no scheme has been chosen.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class SettingButtonTypeDialogue : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SettingButtonTypeDialogue";

    engine::ObjectRef SettingDialogueObj;   // carries the Dialogue that opens and closes it

    void SelectSteering();
    void SelectArrow();
    void SelectTilt();

    void start() override;
    static void reflect(engine::Reflect<SettingButtonTypeDialogue>& r);

private:
    void select(const char* scheme);
};

}  // namespace game
