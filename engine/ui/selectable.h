// Selectable: the base of the controls the player presses (buttons, toggles, sliders,
// scrollbars, input fields). It takes the pointer only while interactable, and not while a
// CanvasGroup above it (or on it) says interactable false.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Selectable : public Behaviour, public PointerHandler {
public:
    static constexpr const char* kTypeName = "Selectable";

    bool interactable = true;

    bool isInteractable() const;   // interactable, live, and allowed by every CanvasGroup above
    bool acceptsPointer() const override { return isInteractable(); }

    static void reflect(Reflect<Selectable>& r);
};

}  // namespace engine
