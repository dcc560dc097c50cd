// DestroyObject: removes its own object when a collider tagged `tagName` enters its volume.
#pragma once
#include "engine/core/object.h"
#include "game/level_objects/tagged_volume.h"

namespace game {

class DestroyObject : public TaggedVolume {
public:
    static constexpr const char* kTypeName = "DestroyObject";
    static void reflect(engine::Reflect<DestroyObject>& r) { r.base<TaggedVolume>(); }

protected:
    void touched() override { object().destroy(); }
};

}  // namespace game
