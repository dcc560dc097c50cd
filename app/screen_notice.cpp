#include "app/screen_notice.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace curbside {

namespace {
constexpr glm::vec4 kStripColor{0, 0, 0, 0.7f};
constexpr glm::vec4 kTextColor{1, 1, 1, 1};
constexpr glm::vec2 kStripSize{0, 56};   // full width
constexpr int kFontSize = 24;
}  // namespace

engine::Object& ScreenNotice::strip() {
    if (engine::Object* existing = strip_.get()) return *existing;
    engine::Object& root = engine_.persistent().createObject(kName);
    root.addComponent<engine::Canvas>().sortingOrder = kSortingOrder;
    engine::Object& made = root.addChild("Strip");
    auto& rect = made.addComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = kStripSize;
    auto& background = made.addComponent<engine::Image>();
    background.color = kStripColor;
    background.raycastTarget = false;
    engine::Object& label = made.addChild("Text");
    auto& labelRect = label.addComponent<engine::RectTransform>();
    labelRect.anchorMin = {0, 0};
    labelRect.anchorMax = {1, 1};
    labelRect.sizeDelta = {0, 0};
    auto& text = label.addComponent<engine::Text>();
    text.fontSize = kFontSize;
    text.color = kTextColor;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    strip_.reset(&made);
    text_.reset(&text);
    return made;
}

void ScreenNotice::show(const std::string& message) {
    engine::Object& shown = strip();
    if (engine::Text* text = text_.get()) text->text = message;
    shown.setActive(true);
    hideAt_ = engine_.time().unscaledTime + kSeconds;
}

void ScreenNotice::hide() {
    if (engine::Object* shown = strip_.get()) shown->setActive(false);
}

void ScreenNotice::advance() {
    if (engine_.time().unscaledTime >= hideAt_) hide();
}

}  // namespace curbside
