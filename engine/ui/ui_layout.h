// UiLayout: one pass over every live canvas that places each active UI element on screen
// and lists the elements in draw order: canvases by sortingOrder (ties in scene order),
// inside a canvas depth first, a parent before its children, children in order. Later
// elements are drawn over earlier ones, so the topmost hit is the last one that matches.
// The element list is rebuilt only when objects, components or canvases changed; the
// rectangles are recomputed on every pass.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/screen_rect.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Engine;
class Graphic;
class Object;
class RectTransform;

struct UiElement {
    Object* object = nullptr;
    Canvas* canvas = nullptr;          // the canvas it is drawn on
    RectTransform* rect = nullptr;     // null: takes its parent's rectangle
    Graphic* graphic = nullptr;        // its first Image or Text, if any
    CanvasGroup* group = nullptr;      // its own CanvasGroup, if any
    int parent = -1;                   // index of the parent element; -1 for a canvas
    ScreenRect screen;                 // where it is, as of the last pass
    glm::vec2 boundsMin{0}, boundsMax{0};   // its screen corners' bounding box (pixels)
    float alpha = 1;                   // product of the live CanvasGroup alphas down to it
    bool interactable = true;          // no live CanvasGroup down to it says otherwise
    bool blocksRaycasts = true;        // likewise for blocksRaycasts
};

class UiLayout {
public:
    void run(Engine& engine);                               // lay out every live canvas now
    const std::vector<UiElement>& elements() const { return elements_; }
    int hit(glm::vec2 screen) const;                        // topmost raycast target, or -1

private:
    void rebuild(Engine& engine);
    void collect(Object& object, Canvas& canvas, int parent);
    bool stale(Engine& engine) const;

    std::vector<UiElement> elements_;
    std::vector<std::pair<Canvas*, int>> roots_;   // canvas and the sortingOrder it was sorted by
    std::uint64_t structureVersion_ = ~0ull;
    std::uint64_t canvasVersion_ = ~0ull;
};

}  // namespace engine
