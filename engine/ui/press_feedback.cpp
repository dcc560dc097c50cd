/*
 * Shows a press by scaling the object and darkening its Image, then puts both back. The pointer
 * going up only clears held_; the restoring waits for an update at least holdSeconds after the
 * press, or happens at once on disable.
 */
#include "engine/ui/press_feedback.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace engine {

bool PressFeedback::acceptsPointer() const {
    for (const auto& c : object().components())
        if (auto* s = dynamic_cast<const Selectable*>(c.get()); s && !s->isInteractable()) return false;
    return true;
}

void PressFeedback::pointerDown(const PointerData&) {
    held_ = true;
    pressedAt_ = engine().time().unscaledTime;
    // A second tap while the first still shows only restarts the time. Reading the rest values
    // again would save the shrunken scale, 0.94 instead of 1, as the one to return to.
    if (pressed_) return;
    pressed_ = true;
    Transform& t = object().transform();
    restScale_ = t.localScale();
    shownScale_ = restScale_ * pressedScale;
    t.setLocalScale(shownScale_);
    if (auto* image = object().getComponent<Image>()) {
        restColor_ = image->color;
        // Only the colour is darkened; alpha stays as it was.
        shownColor_ = glm::vec4(glm::vec3(restColor_) * pressedTint, restColor_.a);
        image->color = shownColor_;
    }
}

void PressFeedback::update() {
    if (pressed_ && !held_ && engine().time().unscaledTime - pressedAt_ >= holdSeconds) release();
}

void PressFeedback::release() {
    if (!pressed_) return;
    pressed_ = held_ = false;
    Transform& t = object().transform();
    // Still equal to what the press set means nothing else has changed it since.
    if (t.localScale() == shownScale_) t.setLocalScale(restScale_);
    if (auto* image = object().getComponent<Image>(); image && image->color == shownColor_) image->color = restColor_;
}

void PressFeedback::reflect(Reflect<PressFeedback>& r) {
    r.field("pressedScale", &PressFeedback::pressedScale)
        .field("pressedTint", &PressFeedback::pressedTint)
        .field("holdSeconds", &PressFeedback::holdSeconds);
}

}  // namespace engine
