/*
 * Links a toggle to a stored preference in both directions: onEnable() sets the toggle from the
 * store, and the listener added in awake() passes changes to Store(). isOn() is static, so other
 * aids can read a setting by its key alone.
 */
#include "game/aids/setting_switch.h"

#include "engine/core/engine.h"
#include "engine/ui/toggle.h"

namespace game {

bool SettingSwitch::isOn(engine::Engine& engine, const std::string& key, bool defaultOn) {
    return engine.prefs().getInt(key, defaultOn ? 1 : 0) != 0;
}

void SettingSwitch::Store(bool on) {
    // Compares with the default when nothing is stored, so choosing the default on an unset key
    // writes nothing.
    if (key.empty() || isOn(engine(), key, defaultOn) == on) return;
    engine().prefs().setInt(key, on ? 1 : 0);
}

void SettingSwitch::awake() {
    if (key.empty()) reportMissing("key");
    auto* toggle = object().getComponent<engine::Toggle>();
    if (!toggle) return;
    toggle->onValueChanged.addListener([self = engine::ComponentRef<SettingSwitch>(this)](std::span<const engine::Arg> value) {
        // An event without a bool as its first argument is ignored.
        const bool* on = value.empty() ? nullptr : std::get_if<bool>(&value[0]);
        if (auto* setting = self.get(); setting && on) setting->Store(*on);
    });
}

void SettingSwitch::onEnable() {
    if (auto* toggle = object().getComponent<engine::Toggle>(); toggle && !key.empty())
        toggle->setIsOn(isOn(engine(), key, defaultOn));
}

void SettingSwitch::reflect(engine::Reflect<SettingSwitch>& r) {
    r.field("key", &SettingSwitch::key).field("defaultOn", &SettingSwitch::defaultOn).op("Store", &SettingSwitch::Store);
}

}  // namespace game
