/*
 * Builds a panel with a message and an OK button, and takes it down again. show hangs everything
 * on one object among the engine's persistent ones; after that either the button or the time
 * counted in update calls Close, which destroys that object.
 */
#include "app/progress_reset_notice.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"

namespace curbside {

namespace {
// Above the game's canvases and the test ad network's screens.
constexpr int kSortingOrder = 2000;
constexpr glm::vec4 kPanelColor{0.1f, 0.1f, 0.14f, 0.95f};
constexpr glm::vec4 kTextColor{1, 1, 1, 1};
}  // namespace

void ProgressResetNotice::show(engine::Engine& engine, const std::string& setAsidePath) {
    engine::Object& root = engine.persistent().createObject(kObjectName);
    root.addComponent<engine::Canvas>().sortingOrder = kSortingOrder;
    engine::Object& panel = engine::uiPanel(root, "Panel", engine::pinned({0.5f, 1}, {0, -24}, {900, 220}), kPanelColor);
    auto& notice = root.addComponent<ProgressResetNotice>();
    notice.message = "Your saved progress could not be read, so the game starts afresh. The old file is kept as " +
                     setAsidePath + ".";
    engine::uiLabel(panel, notice.message, 22, kTextColor, engine::pinned({0.5f, 0.6f}, {0, 0}, {860, 120}));
    engine::ComponentRef<ProgressResetNotice> self(&notice);
    engine::uiButton(panel, "OK", engine::pinned({0.5f, 0}, {0, 40}, {140, 56}), [self] {
        // The notice may have timed out before the button is handled, so the callback holds a
        // ComponentRef and asks it for the component instead of keeping a plain pointer.
        if (auto* n = self.get()) n->Close();
    });
}

void ProgressResetNotice::update() {
    // Adds real time frame by frame; at 60 frames per second the limit of 20 s is reached after
    // about 1200 updates.
    shownFor += engine().time().unscaledDeltaTime;
    if (shownFor >= kShownSeconds) Close();
}

void ProgressResetNotice::Close() { object().destroy(); }

void ProgressResetNotice::reflect(engine::Reflect<ProgressResetNotice>& r) {
    r.field("message", &ProgressResetNotice::message).field("shownFor", &ProgressResetNotice::shownFor).op("Close", &ProgressResetNotice::Close);
}

}  // namespace curbside
