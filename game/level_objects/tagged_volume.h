// TaggedVolume: a trigger volume that acts once a collider whose object carries `tagName`
// enters it. Leaving does nothing.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class TaggedVolume : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "TaggedVolume";

    std::string tagName;

    void onTriggerEnter(engine::Collider& other) override;
    static void reflect(engine::Reflect<TaggedVolume>& r) { r.field("tagName", &TaggedVolume::tagName); }

protected:
    virtual void touched() = 0;
};

}  // namespace game
