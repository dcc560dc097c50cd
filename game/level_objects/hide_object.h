// HideObject: hides its own object when a collider tagged `tagName` enters its volume.
#pragma once
#include "engine/core/object.h"
#include "game/level_objects/tagged_volume.h"

namespace game {

class HideObject : public TaggedVolume {
public:
    static constexpr const char* kTypeName = "HideObject";
    static void reflect(engine::Reflect<HideObject>& r) { r.base<TaggedVolume>(); }

protected:
    void touched() override { object().setActive(false); }
};

}  // namespace game
