// TextCountEffect: glides its label's number to a target in scaled time (the result
// dialogue's figures), then removes itself.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace game {

class TextCountEffect : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "TextCountEffect";

    engine::ComponentRef<engine::Text> textObj;   // the label on its own object
    float animationTime = 2.5f;                   // a rate: a glide lasts 1 / animationTime s

    void awake() override;
    void update() override { numberCountEffect(); }

    void ShowNumberCount(float value);
    // From the number the label shows now, up (or down) by value.
    void ShowAddNumberCount(float value);
    void numberCountEffect();   // one glide step

    static void reflect(engine::Reflect<TextCountEffect>& r);

private:
    float desiredNumber = 0;
    float initialNumber = 0;
    float currentNumber = 0;
};

}  // namespace game
