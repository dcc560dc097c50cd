/*
 * Flattens the live canvases into one list and places its elements in a single forward loop. The
 * object trees are walked again only when a version or a sorting order has changed. run then
 * recomputes rectangles, alphas and flags from the parent's entry, and hit searches the same list
 * backwards. The entries hold raw pointers, so after objects change, run has to come before the
 * list is used again.
 */
#include "engine/ui/ui_layout.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// A canvas nested under another is collected as part of the outer one's tree; making it a root as
// well would list its elements twice.
bool hasCanvasAbove(const Object& object) {
    for (const Object* o = object.parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return true;
    return false;
}

}  // namespace

bool UiLayout::stale(Engine& engine) const {
    // The versions are compared first, because the raw canvas pointers in roots_ may be followed
    // only while nothing has changed since they were stored.
    if (engine.structureVersion() != structureVersion_ || engine.global<CanvasList>().version() != canvasVersion_)
        return true;
    return std::any_of(roots_.begin(), roots_.end(), [](const auto& r) { return r.first->sortingOrder != r.second; });
}

void UiLayout::rebuild(Engine& engine) {
    const CanvasList& list = engine.global<CanvasList>();
    structureVersion_ = engine.structureVersion();
    canvasVersion_ = list.version();
    roots_.clear();
    for (const Ref<Canvas>& c : list.canvases())
        if (Canvas* canvas = c.get(); canvas && !hasCanvasAbove(canvas->object())) roots_.emplace_back(canvas, canvas->sortingOrder);
    // Stable: equal sorting orders keep the order the canvases came alive in (scene order).
    std::stable_sort(roots_.begin(), roots_.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    elements_.clear();
    for (auto& [canvas, order] : roots_) collect(canvas->object(), *canvas, -1);
}

void UiLayout::collect(Object& object, Canvas& canvas, int parent) {
    UiElement e;
    e.object = &object;
    e.canvas = &canvas;
    e.parent = parent;
    for (const auto& c : object.components()) {
        Component* part = c.get();
        // A removed component can still be in the object's list, and must not take the place of a
        // live one of the same kind.
        if (part->removed()) continue;
        if (!e.rect) e.rect = dynamic_cast<RectTransform*>(part);
        if (!e.graphic) e.graphic = dynamic_cast<Graphic*>(part);
        if (!e.group) e.group = dynamic_cast<CanvasGroup*>(part);
    }
    // Children keep the parent's index and not its address, since the vector may move its entries
    // as it grows.
    int index = static_cast<int>(elements_.size());
    elements_.push_back(e);
    // Skipping an inactive child leaves out its whole subtree.
    for (const auto& child : object.children())
        if (child->activeSelf()) collect(*child, canvas, index);
}

void UiLayout::run(Engine& engine) {
    if (stale(engine)) rebuild(engine);
    glm::ivec2 screen = engine.screenSize();
    for (UiElement& e : elements_) {
        if (e.parent < 0) {
            e.screen = canvasRect(e.canvas, screen);
            e.alpha = 1;
            e.interactable = e.blocksRaycasts = true;
        } else {
            // Parents stand before their children in the list, so this entry already holds the
            // current pass's values.
            const UiElement& up = elements_[static_cast<std::size_t>(e.parent)];
            e.screen = e.rect ? e.rect->placeIn(up.screen) : up.screen;
            e.alpha = up.alpha;
            e.interactable = up.interactable;
            e.blocksRaycasts = up.blocksRaycasts;
        }
        if (e.rect) e.rect->setScreenRect(e.screen);
        auto corners = e.screen.corners();
        // The smallest and largest of all four corners are needed because a turned rectangle can
        // have any corner outermost.
        e.boundsMin = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
        e.boundsMax = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
        // Applied after the inherited values, so groups add up on the way down: alpha 0.5 inside
        // alpha 0.5 gives 0.25, and a child cannot undo a false from above.
        if (e.group && e.group->isActiveAndEnabled()) {
            e.alpha *= e.group->alpha;
            e.interactable = e.interactable && e.group->interactable;
            e.blocksRaycasts = e.blocksRaycasts && e.group->blocksRaycasts;
        }
    }
}

int UiLayout::hit(glm::vec2 screen) const {
    for (int i = static_cast<int>(elements_.size()) - 1; i >= 0; --i) {
        const UiElement& e = elements_[static_cast<std::size_t>(i)];
        // The box is a cheap first test; contains then decides for the rectangle itself.
        bool inBounds = screen.x >= e.boundsMin.x && screen.y >= e.boundsMin.y && screen.x <= e.boundsMax.x &&
                        screen.y <= e.boundsMax.y;
        if (inBounds && e.graphic && e.graphic->raycastTarget && e.blocksRaycasts && e.graphic->isActiveAndEnabled() &&
            e.screen.contains(screen))
            return i;
    }
    return -1;
}

}  // namespace engine
