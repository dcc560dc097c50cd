// Hurdle: a hazard that starts blinking red and white (every kBlinkInterval scaled
// seconds, red first) at its first collision, whatever it collided with, and never stops.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/render/material.h"

namespace game {

class Hurdle : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Hurdle";
    static constexpr float kBlinkInterval = 0.7f;

    engine::Material redMaterial;     // given to the MeshRenderer on this object
    engine::Material whiteMaterial;

    void Blink();

    void onCollisionEnter(const engine::Collision& collision) override;
    static void reflect(engine::Reflect<Hurdle>& r);

private:
    bool switchMat = false;   // the red material is showing
    bool blink = false;       // blinking has started
};

}  // namespace game
