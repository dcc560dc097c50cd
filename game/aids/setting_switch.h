// SettingSwitch: binds the toggle on its object to an on/off setting in the preference
// store (1 on, 0 off): shown as stored whenever it appears, stored whenever it changes.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class SettingSwitch : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SettingSwitch";

    std::string key;
    bool defaultOn = true;

    static bool isOn(engine::Engine& engine, const std::string& key, bool defaultOn = true);
    void Store(bool on);

    void awake() override;
    void onEnable() override;

    static void reflect(engine::Reflect<SettingSwitch>& r);
};

}  // namespace game
