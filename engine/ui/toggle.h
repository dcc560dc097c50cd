// Toggle: an on/off control. A press flips it (in a group that does not allow switching
// off, pressing the one that is on keeps it on). Turning it on turns the others of its
// group off. Every change calls onValueChanged with the new state; graphic (the check
// mark) is enabled exactly while it is on. A toggle takes part in its group while it is
// enabled and active.
#pragma once
#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable {
public:
    static constexpr const char* kTypeName = "Toggle";

    Ref<ToggleGroup> group;
    Ref<Graphic> graphic;
    Event onValueChanged;   // (bool isOn)

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setGroup(ToggleGroup* newGroup);   // leaves the old group, joins the new one
    bool press();   // flips it if interactable; false when it is not
    void pointerClick(const PointerData&) override { press(); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflect<Toggle>& r);

private:
    void showState();
    bool isOn_ = false;
};

}  // namespace engine
