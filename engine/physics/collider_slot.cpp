#include "engine/physics/collider_slot.h"

namespace engine {

ColliderSlot::ColliderSlot(Collider& collider)
    : collider_(&collider),
      desc_(collider.shape()),
      scale_(collider.transform().lossyScale()),
      shape_(makeShape(desc_, scale_)),
      scaleVersion_(collider.transform().version()),
      movedVersion_(scaleVersion_) {}

bool ColliderSlot::reshape() {
    Collider* c = collider_.get();
    if (!c) return false;
    ShapeDesc desc = c->shape();
    std::uint64_t version = c->transform().version();
    glm::vec3 scale = scale_;
    if (version != scaleVersion_) {
        scale = c->transform().lossyScale();
        scaleVersion_ = version;
    }
    if (desc == desc_ && scale == scale_) return false;
    desc_ = desc;
    scale_ = scale;
    shape_ = makeShape(desc_, scale_);
    return true;
}

bool ColliderSlot::moved() {
    Collider* c = collider_.get();
    if (!c || c->transform().version() == movedVersion_) return false;
    movedVersion_ = c->transform().version();
    return true;
}

}  // namespace engine
