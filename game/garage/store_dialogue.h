// StoreDialogue: marks the gold store's dialogue; it has no fields and no operations.
#pragma once
#include "engine/core/component.h"

namespace game {

class StoreDialogue : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "StoreDialogue";
    static void reflect(engine::Reflect<StoreDialogue>&) {}
};

}  // namespace game
