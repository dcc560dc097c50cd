/*
 * Works out where elements lie on screen and fills their rectangles from scene data. placeIn takes
 * one step, from a parent's rectangle to the child's, and the free screenRect repeats that step
 * from the canvas down to the element, using the current fields and not the stored layout result.
 */
#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

// The element's local Z rotation and scale, placed at `origin`, as a 2D affine map.
glm::mat3 placement(const Transform& transform, glm::vec2 origin) {
    glm::vec3 x = transform.localRotation() * glm::vec3(1, 0, 0);
    glm::vec2 turn(x.x, x.y);
    float length = glm::length(turn);
    // If the rotation points the X axis along Z, nothing is left to normalize, and the element
    // counts as unturned.
    turn = length > 1e-6f ? turn / length : glm::vec2(1, 0);   // (cos, sin) of the Z angle
    glm::vec2 scale(transform.localScale());
    // The columns are the scaled X axis, the Y axis (X turned a quarter counter-clockwise) and the
    // origin. At 90 degrees turn is (0, 1), so Y becomes (-1, 0).
    return glm::mat3(glm::vec3(turn * scale.x, 0), glm::vec3(glm::vec2(-turn.y, turn.x) * scale.y, 0), glm::vec3(origin, 1));
}

}  // namespace

ScreenRect RectTransform::placeIn(const ScreenRect& parent) const {
    glm::vec2 parentSize = parent.size();
    glm::vec2 boxMin = parent.min + parentSize * anchorMin;
    glm::vec2 boxMax = parent.min + parentSize * anchorMax;
    // In a parent 800 wide, anchors 0.25 and 0.75 give a box of 400, and a sizeDelta of -20 makes
    // it 380. Equal anchors give an empty box, so sizeDelta is the whole size.
    glm::vec2 size = boxMax - boxMin + sizeDelta;
    glm::vec2 origin = boxMin + (boxMax - boxMin) * pivot + anchoredPosition;
    ScreenRect out;
    out.min = -pivot * size;
    out.max = (glm::vec2(1) - pivot) * size;
    // The parent's map stands on the left, so a point goes into the parent's space first and then
    // to pixels.
    out.toScreen = parent.toScreen * placement(transform(), origin);
    return out;
}

ScreenRect screenRect(const RectTransform& rect) {
    std::vector<const RectTransform*> chain;
    const Object* top = &rect.object();
    for (const Object* o = top; o; o = o->parent()) {
        // An ancestor without a RectTransform is left out, and its children are placed in the next
        // rectangle up.
        if (auto* r = o->getComponent<RectTransform>()) chain.push_back(r);
        top = o;
        if (o->getComponent<Canvas>()) break;
    }
    const Canvas* canvas = top->getComponent<Canvas>();
    ScreenRect placed = canvasRect(canvas, rect.engine().screenSize());
    // The chain was gathered from the element upward, so it is walked backwards to place parents
    // first. The top object takes the canvas rectangle itself.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (&(*it)->object() != top) placed = (*it)->placeIn(placed);
    return placed;
}

bool applyRect(Object& object, const Json& value, FieldContext& ctx) {
    if (!value.is_object()) return readFailed(ctx, "an object of anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta", value);
    auto* rect = object.getComponent<RectTransform>();
    if (!rect) rect = &object.addComponent<RectTransform>();
    const TypeInfo& info = typeInfo<RectTransform>();
    bool ok = true;
    for (auto& [key, field] : value.items()) {
        const FieldInfo* f = info.field(key);
        if (!f) {
            ctx.error("unknown rect field '" + clipped(key) + "'");
            ok = false;
            continue;
        }
        // The read stands before && so that it still runs, and reports its own problems, after an
        // earlier field has failed.
        ok = f->read(rect, field, ctx) && ok;
    }
    return ok;
}

void RectTransform::reflect(Reflect<RectTransform>& r) {
    r.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace engine
