// Canvas: the root of a UI tree drawn over the 3D view. Its rectangle is the whole screen
// in reference units: the screen is scaled from referenceResolution, matching width,
// height or a blend of both (matchWidthOrHeight 0 = width, 1 = height), or, with
// matchShorterSide, the screen's shorter side to the reference's (a phone held either way
// gets the same type size and 720 units across its short side). Canvases draw in
// sortingOrder (lower first; ties in scene order); later ones are on top.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/screen_rect.h"

namespace engine {

inline constexpr glm::vec2 kReferenceResolution{1280, 720};

class Canvas : public Behaviour {
public:
    static constexpr const char* kTypeName = "Canvas";

    glm::vec2 referenceResolution = kReferenceResolution;
    float matchWidthOrHeight = 1;
    bool matchShorterSide = false;
    int sortingOrder = 0;

    float scaleFactor(glm::ivec2 screen) const;   // screen pixels per reference unit

    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflect<Canvas>& r);
};

// The rectangle a canvas gives its children: the whole screen, in reference units (a
// default canvas when `canvas` is null).
ScreenRect canvasRect(const Canvas* canvas, glm::ivec2 screen);

}  // namespace engine
