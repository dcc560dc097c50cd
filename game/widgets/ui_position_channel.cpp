/*
 * Gives tweens one read and one write function for positions, each choosing by whether the object
 * has a RectTransform. Both make the same choice, so a value that was read can be written back to
 * the same place.
 */
#include "game/widgets/ui_position_channel.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {
glm::vec3 read(engine::Object& o) {
    glm::vec3 local = o.transform().localPosition();
    if (auto* rect = o.getComponent<engine::RectTransform>()) return {rect->anchoredPosition, local.z};
    return local;
}

void write(engine::Object& o, const glm::vec3& v) {
    if (auto* rect = o.getComponent<engine::RectTransform>()) {
        rect->anchoredPosition = {v.x, v.y};
        // The anchored position holds only x and y, so z goes to the transform, whose own x and y
        // are passed back unchanged.
        glm::vec3 local = o.transform().localPosition();
        o.transform().setLocalPosition({local.x, local.y, v.z});
        return;
    }
    o.transform().setLocalPosition(v);
}
}  // namespace

const engine::TweenChannel& uiPositionChannel() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const engine::TweenChannel channel{read, write};
    return channel;
}

}  // namespace game
