// TextTypeEffect: types a message into its label one character at a time: a character,
// then one frame and `wait` scaled seconds, then the next.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace game {

class TextTypeEffect : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "TextTypeEffect";

    float wait = 0.001f;
    engine::ComponentRef<engine::Text> textObj;   // the label on its own object

    void awake() override;
    void ShowText(std::string textString);   // restarts from an empty label

    static void reflect(engine::Reflect<TextTypeEffect>& r);

private:
    engine::Routine TypeText();
    std::string message;
};

}  // namespace game
