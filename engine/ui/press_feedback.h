// PressFeedback: a pressed control answers at once: it shrinks to pressedScale and its image
// darkens to pressedTint while the pointer holds it, and for at least holdSeconds (unscaled)
// after a quick tap, so even a tap is seen. A control that is not interactable does not react.
// Whatever another behaviour set meanwhile (a tint, a tweened scale) is kept on release.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class PressFeedback : public Behaviour, public PointerHandler {
public:
    static constexpr const char* kTypeName = "PressFeedback";

    float pressedScale = 0.94f;
    float pressedTint = 0.8f;     // colour factor while pressed
    float holdSeconds = 0.1f;

    bool pressed() const { return pressed_; }

    bool acceptsPointer() const override;
    void pointerDown(const PointerData&) override;
    void pointerUp(const PointerData&) override { held_ = false; }
    void update() override;
    void onDisable() override { release(); }

    static void reflect(Reflect<PressFeedback>& r);

private:
    void release();

    bool pressed_ = false;
    bool held_ = false;
    double pressedAt_ = 0;
    glm::vec3 restScale_{1}, shownScale_{1};
    glm::vec4 restColor_{1}, shownColor_{1};
};

}  // namespace engine
