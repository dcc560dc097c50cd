#include "engine/physics/collider_slot.h"

namespace engine {

namespace {
// A turning object's scale, read back from its world matrix, wobbles in its last bits;
// that is not a new shape (rebuilding it would also redo the body's mass every step).
constexpr float kScaleTolerance = 1e-5f;

bool sameScale(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), kScaleTolerance * glm::max(glm::abs(a), glm::abs(b))));
}
}  // namespace

ColliderSlot::ColliderSlot(Collider& collider)
    : collider_(&collider),
      unchecked_(&collider),
      desc_(collider.shape()),
      scale_(collider.transform().lossyScale()),
      shape_(makeShape(desc_, scale_)),
      scaleVersion_(collider.transform().version()),
      movedVersion_(scaleVersion_) {}

bool ColliderSlot::changed() const {
    return unchecked_->transform().version() != movedVersion_ || unchecked_->shape() != desc_;
}

bool ColliderSlot::reshape() {
    Collider* c = collider_.get();
    if (!c) return false;
    ShapeDesc desc = c->shape();
    std::uint64_t version = c->transform().version();
    glm::vec3 scale = scale_;
    if (version != scaleVersion_) {
        if (glm::vec3 now = c->transform().lossyScale(); !sameScale(now, scale_)) scale = now;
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
