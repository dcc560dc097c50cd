/*
 * Builds the strip and its label on first use under the engine's persistent root, then only
 * switches the strip on and off. show() sets a deadline on the unscaled clock and advance()
 * compares against it, so slowed game time does not stretch a notice.
 */
#include "app/screen_notice.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"

namespace curbside {

namespace {
constexpr glm::vec4 kStripColor{0, 0, 0, 0.7f};
constexpr glm::vec4 kTextColor{1, 1, 1, 1};
constexpr float kStripHeight = 56;   // across the whole width
constexpr int kFontSize = 24;
}  // namespace

engine::Object& ScreenNotice::strip() {
    if (engine::Object* existing = strip_.get()) return *existing;
    engine::Object& root = engine_.persistent().createObject(kName);
    root.addComponent<engine::Canvas>().sortingOrder = kSortingOrder;
    engine::UiPlace bottom{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kStripHeight}};
    engine::Object& made = engine::uiPanel(root, "Strip", bottom, kStripColor);
    made.getComponent<engine::Image>()->raycastTarget = false;
    strip_.reset(&made);
    text_.reset(&engine::uiLabel(made, "", kFontSize, kTextColor));
    return made;
}

void ScreenNotice::show(const std::string& message) {
    engine::Object& shown = strip();
    if (engine::Text* text = text_.get()) text->text = message;
    shown.setActive(true);
    // A new message starts the time afresh: shown at 10 s and again at 12 s, the strip goes at 16
    // s.
    hideAt_ = engine_.time().unscaledTime + kSeconds;
}

void ScreenNotice::hide() {
    if (engine::Object* shown = strip_.get()) shown->setActive(false);
}

void ScreenNotice::advance() {
    // Stays true after the deadline, so hide() has to accept a missing or already hidden strip.
    if (engine_.time().unscaledTime >= hideAt_) hide();
}

}  // namespace curbside
