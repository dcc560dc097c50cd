// Button: calls onClick when pressed: the pointer goes down and up over it, or a scenario
// clicks it. Scene-bound bindings stay; code-added listeners go with removeAllListeners.
#pragma once
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
public:
    static constexpr const char* kTypeName = "Button";

    Event onClick;

    bool press();   // onClick if interactable and the UI's press gate lets it; else false
    void pointerClick(const PointerData&) override { press(); }

    static void reflect(Reflect<Button>& r);
};

}  // namespace engine
