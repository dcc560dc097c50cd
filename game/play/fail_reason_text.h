// FailReasonText: the line on the failed panel that says why: "Out of time" when the
// countdown ran out, else what the driven vehicle ran into ("Hit a cone", "Fell in the
// water"). Written each time the panel is shown.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class Text;
}

namespace game {

class GameManager;

class FailReasonText : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "FailReasonText";
    static constexpr const char* kOutOfTime = "Out of time";
    static constexpr const char* kFailed = "Level failed";

    engine::ComponentRef<GameManager> gameManager;
    engine::ComponentRef<engine::Text> label;

    void onEnable() override;
    static void reflect(engine::Reflect<FailReasonText>& r);

private:
    std::string reason(GameManager& gm);
};

}  // namespace game
