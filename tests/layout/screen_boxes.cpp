/*
 * Turns the laid-out UI into boxes in screen pixels, one entry per visible picture or text under
 * the given roots. shownElements goes over the layout's element list twice: the first pass notes
 * the bounds of each element by its object, the second filters the elements and builds the
 * entries. That way a parent's rectangle can be looked up wherever it stands in the list. For a
 * text, glyphBox runs the text layout again to measure what is really drawn, which can be smaller
 * or larger than the element's rectangle.
 */
#include "screen_boxes.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/render/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace layout_test {

using namespace engine;

// The shared width is the smaller max minus the larger min, and it goes negative when the boxes
// are apart. Spans 0..10 and 8..20 share 2 pixels: an overlap with slack 1, none with slack 2, as
// the comparison is strict.
bool Box::overlaps(const Box& o, float slack) const {
    return std::min(max.x, o.max.x) - std::max(min.x, o.min.x) > slack &&
           std::min(max.y, o.max.y) - std::max(min.y, o.min.y) > slack;
}

bool Box::inside(glm::vec2 screen, float slack) const {
    return min.x >= -slack && min.y >= -slack && max.x <= screen.x + slack && max.y <= screen.y + slack;
}

bool Box::same(const Box& o, float slack) const {
    return glm::all(glm::lessThanEqual(glm::abs(min - o.min), glm::vec2(slack))) &&
           glm::all(glm::lessThanEqual(glm::abs(max - o.max), glm::vec2(slack)));
}

bool Box::within(const Box& o, float slack) const {
    return min.x >= o.min.x - slack && min.y >= o.min.y - slack && max.x <= o.max.x + slack && max.y <= o.max.y + slack;
}

std::string pathOf(const Object& object) {
    std::string path = object.name();
    for (const Object* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
    return path;
}

namespace {

// The walk starts at the object itself, so a root counts as under itself.
bool under(const Object& object, const std::vector<const Object*>& roots) {
    for (const Object* o = &object; o; o = o->parent())
        if (std::find(roots.begin(), roots.end(), o) != roots.end()) return true;
    return false;
}

// Where the glyphs of `text` land on screen; empty when it has none to draw.
std::optional<Box> glyphBox(const Fonts& fonts, const UiElement& element, const Text& text) {
    FontFace& font = text.fontStyle == FontStyle::Bold ? fonts.bold : fonts.regular;
    const ScreenRect& rect = element.screen;
    // Length of the transform's first column: how many pixels one layout unit covers. Size 20 at a
    // scale of 1.5 asks for a bitmap baked for 30, while the layout itself stays in the element's
    // units.
    float pixelsPerUnit = glm::length(glm::vec2(rect.toScreen[0]));
    const GlyphBitmap& bitmap = font.bitmap(FontFace::bakeSize(static_cast<float>(text.fontSize) * pixelsPerUnit));
    TextLayout layout = layoutText(bitmap, text.text, static_cast<float>(text.fontSize), rect.min, rect.max, text.alignment);
    if (layout.glyphs.empty()) return std::nullopt;
    // Starts inside out, so the first corner sets both ends. The early return above keeps this
    // value from ever being returned.
    Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const PlacedGlyph& g : layout.glyphs) {
        // All four corners are needed because under a rotation the outermost point may be one of
        // the mixed ones.
        for (glm::vec2 corner : {g.min, g.max, glm::vec2(g.min.x, g.max.y), glm::vec2(g.max.x, g.min.y)}) {
            glm::vec2 p = rect.screenPoint(corner);
            box.min = glm::min(box.min, p), box.max = glm::max(box.max, p);
        }
    }
    return box;
}

bool fullScreen(const UiElement& element, glm::vec2 screen) {
    return element.boundsMin.x <= 1 && element.boundsMin.y <= 1 && element.boundsMax.x >= screen.x - 1 &&
           element.boundsMax.y >= screen.y - 1;
}

}  // namespace

std::vector<ShownElement> shownElements(Engine& engine, const Fonts& fonts, const std::vector<std::string>& roots) {
    std::vector<const Object*> rootObjects;
    // A path that isn't found is skipped; if none is found, the result is empty.
    for (const std::string& path : roots)
        if (const Object* o = engine.find(path)) rootObjects.push_back(o);
    glm::vec2 screen(engine.screenSize());
    std::vector<ShownElement> shown;
    const auto& elements = engine.system<UiSystem>()->layout(engine).elements();
    std::map<const Object*, Box> rects;
    // Taken before any filtering, so a parent that draws nothing still gives a plate.
    for (const UiElement& element : elements) rects[element.object] = {element.boundsMin, element.boundsMax};
    for (const UiElement& element : elements) {
        Graphic* graphic = element.graphic;
        // The element's alpha multiplies the graphic's own: 0.1 times 0.05 is 0.005, too faint to
        // count.
        if (!graphic || !graphic->isActiveAndEnabled() || graphic->color.a * element.alpha <= 0.01f) continue;
        if (!under(*element.object, rootObjects) || fullScreen(element, screen)) continue;
        Box rect{element.boundsMin, element.boundsMax};
        ShownElement e{pathOf(*element.object), {}, rect, rect, {rect}, {}, element.object};
        if (auto* text = dynamic_cast<Text*>(graphic)) {
            auto box = glyphBox(fonts, element, *text);
            // A text without glyphs gives no entry at all.
            if (!box) continue;
            e.text = text->text, e.box = *box;
        } else if (!dynamic_cast<Image*>(graphic)) {
            continue;
        }
        // Parents without a UI element go into ancestors but not into plates, so the two lists
        // don't match index by index.
        for (const Object* o = element.object->parent(); o; o = o->parent()) {
            e.ancestors.push_back(o);
            if (auto it = rects.find(o); it != rects.end()) e.plates.push_back(it->second);
        }
        shown.push_back(std::move(e));
    }
    return shown;
}

}  // namespace layout_test
