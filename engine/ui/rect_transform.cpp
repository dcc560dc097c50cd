#include "engine/ui/rect_transform.h"

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

// Local Z rotation and scale of the element's transform, as a 2D linear map.
glm::mat3 rotationAndScale(const Transform& transform) {
    glm::vec3 x = transform.localRotation() * glm::vec3(1, 0, 0);
    float angle = std::atan2(x.y, x.x);
    float c = std::cos(angle), s = std::sin(angle);
    glm::vec2 scale(transform.localScale());
    return glm::mat3(glm::vec3(c * scale.x, s * scale.x, 0), glm::vec3(-s * scale.y, c * scale.y, 0), glm::vec3(0, 0, 1));
}

}  // namespace

ScreenRect RectTransform::placeIn(const ScreenRect& parent) const {
    glm::vec2 parentSize = parent.size();
    glm::vec2 boxMin = parent.min + parentSize * anchorMin;
    glm::vec2 boxMax = parent.min + parentSize * anchorMax;
    glm::vec2 size = boxMax - boxMin + sizeDelta;
    glm::vec2 origin = boxMin + (boxMax - boxMin) * pivot + anchoredPosition;
    glm::mat3 move(1);
    move[2] = glm::vec3(origin, 1);
    ScreenRect out;
    out.min = -pivot * size;
    out.max = (glm::vec2(1) - pivot) * size;
    out.toScreen = parent.toScreen * move * rotationAndScale(transform());
    return out;
}

ScreenRect screenRect(const RectTransform& rect) {
    std::vector<const RectTransform*> chain;
    const Object* top = &rect.object();
    for (const Object* o = top; o; o = o->parent()) {
        if (auto* r = o->getComponent<RectTransform>()) chain.push_back(r);
        top = o;
        if (o->getComponent<Canvas>()) break;
    }
    const Canvas* canvas = top->getComponent<Canvas>();
    ScreenRect placed = canvasRect(canvas, rect.engine().screenSize());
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
            ctx.error("unknown rect field '" + key + "'");
            ok = false;
            continue;
        }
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
