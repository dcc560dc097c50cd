// HealthHearts: the HUD's health as hearts, its object's children in order: one shown per
// point of the running level's full health, full-coloured while the point is left and dimmed
// once lost. Hearts beyond the children's number are not shown.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class GameManager;

class HealthHearts : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "HealthHearts";

    engine::ComponentRef<GameManager> gameManager;
    glm::vec4 fullColor{0.875f, 0.25f, 0.2265625f, 1};   // the danger red, #E0413A
    glm::vec4 lostColor{1, 1, 1, 0.25f};

    void update() override;
    static void reflect(engine::Reflect<HealthHearts>& r);
};

}  // namespace game
