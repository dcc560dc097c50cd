// PortraitRect: where its element goes on a screen taller than wide. Its fields are a
// RectTransform's placement; on a portrait screen the element takes them, on a landscape
// one it keeps (or gets back) the placement the scene gave it. It looks when it wakes, when
// enabled and each frame, so a turned screen re-places it. Put it before any behaviour of the
// same object that remembers the element's place when it wakes (a slide-in).
#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {

class RectTransform;

class PortraitRect : public Behaviour {
public:
    static constexpr const char* kTypeName = "PortraitRect";

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{100};

    void awake() override;
    void onEnable() override { follow(); }
    void update() override { follow(); }

    static void reflect(Reflect<PortraitRect>& r);

private:
    struct Placement {
        glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    void follow();
    static Placement of(const RectTransform& rect);
    static void put(RectTransform& rect, const Placement& p);

    Placement landscape_{};
    int shown_ = -1;   // 1 portrait, 0 landscape, -1 not yet placed
};

}  // namespace engine
