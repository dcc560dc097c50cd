// CanvasGroup: fades and locks a UI subtree. alpha multiplies the alpha of everything drawn
// below it; interactable false makes its controls ignore the pointer; blocksRaycasts false
// lets the pointer through its graphics to what lies under them.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    static constexpr const char* kTypeName = "CanvasGroup";

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void reflect(Reflect<CanvasGroup>& r);
};

}  // namespace engine
