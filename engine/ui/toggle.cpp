/*
 * Holds an on/off state, shows it on the graphic and reports it to the group. Presses and calls
 * from code both change it through setIsOn, which ignores a state already set.
 */
#include "engine/ui/toggle.h"

#include "engine/core/object.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    showState();
    // Only turning on tells the group, so its setIsOn(false) calls do not come back to it. It is
    // told before this toggle's own listeners run.
    if (on)
        if (ToggleGroup* g = group.get()) g->turnedOn(*this);
    onValueChanged.invoke(Arg(on));
}

void Toggle::setGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group.get()) old->leave(*this);
    group.reset(newGroup);
    if (newGroup && isActiveAndEnabled()) newGroup->join(*this);
}

bool Toggle::press() {
    if (!isInteractable()) return false;
    ToggleGroup* g = group.get();
    // Nothing flips, yet the press counts: false is kept for a toggle that is not interactable.
    if (isOn_ && g && !g->allowSwitchOff) return true;
    setIsOn(!isOn_);
    return true;
}

void Toggle::showState() {
    if (Graphic* mark = graphic.get()) mark->setEnabled(isOn_);
}

void Toggle::awake() { showState(); }

void Toggle::onEnable() {
    if (ToggleGroup* g = group.get()) g->join(*this);
}

void Toggle::onDisable() {
    if (ToggleGroup* g = group.get()) g->leave(*this);
}

void Toggle::reflect(Reflect<Toggle>& r) {
    r.base<Selectable>()
        .field("isOn", &Toggle::isOn_)
        .field("group", &Toggle::group)
        .field("graphic", &Toggle::graphic)
        .field("onValueChanged", &Toggle::onValueChanged)
        .op("setIsOn", &Toggle::setIsOn);
}

}  // namespace engine
