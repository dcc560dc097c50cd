/*
 * Swaps the object's local pose when the screen turns. landscape_ is both the saved pose and the
 * mark of which one is shown, and a square screen counts as landscape.
 */
#include "engine/render/portrait_pose.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

void PortraitPose::follow() {
    glm::ivec2 screen = engine().screenSize();
    bool portrait = screen.y > screen.x;
    // Between turns the transform is left alone, so other code may move the object.
    if (portrait == landscape_.has_value()) return;
    Transform& t = transform();
    if (portrait) {
        landscape_ = Pose{t.localPosition(), t.localRotation()};
        t.setLocalPosition(position);
        t.setLocalEulerAngles(rotation);
    } else {
        t.setLocalPosition(landscape_->position);
        t.setLocalRotation(landscape_->rotation);
        landscape_.reset();
    }
}

void PortraitPose::reflect(Reflect<PortraitPose>& r) {
    r.field("position", &PortraitPose::position).field("rotation", &PortraitPose::rotation);
}

}  // namespace engine
