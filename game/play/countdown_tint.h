// CountdownTint: the level's countdown label turns warnColor while less than warnBelow
// seconds are left, and back to the colour the scene gave it otherwise.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class Text;
}

namespace game {

class GameManager;

class CountdownTint : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "CountdownTint";

    engine::ComponentRef<GameManager> gameManager;
    engine::ComponentRef<engine::Text> timeText;
    float warnBelow = 10;
    glm::vec4 warnColor{0.875f, 0.25f, 0.2265625f, 1};   // the danger red, #E0413A

    void awake() override;
    void update() override;
    static void reflect(engine::Reflect<CountdownTint>& r);

private:
    glm::vec4 normalColor_{1};
};

}  // namespace game
