// GuideLines: the reversing guide lines over the rear view. While the driven car is in
// reverse (and the setting "GuideLines" is on) the rear view is shown with two lines
// where the car's rear corners will pass, bending with the front wheels' angle, and three
// cross marks at 0.5, 1.5 and 3 m behind the bumper (red, yellow, green). The lines are
// drawn as a camera low at the bumper, looking back, would see them on the ground.
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class CarController;
}

namespace game {

class GameManager;
class UIManager;
struct CarGeometry;

class GuideLines : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "GuideLines";
    static constexpr const char* kSetting = "GuideLines";
    static constexpr int kPieces = 12;      // per line
    static constexpr float kLength = 3;     // m of path drawn

    engine::ComponentRef<GameManager> gameManager;
    engine::ComponentRef<UIManager> uiManager;
    engine::ObjectRef lines;   // stretched over the rear view; the pieces are made in it

    // Where a point on the ground behind the car shows in the lines' rectangle (pixels from
    // its bottom centre), for one at `lateral` m to the right and `behind` m from the bumper.
    glm::vec2 project(float lateral, float behind) const;

    void start() override;
    void update() override;

    static void reflect(engine::Reflect<GuideLines>& r);

private:
    void build();
    void layout(const engine::CarController& car);
    void place(engine::Object& piece, glm::vec2 a, glm::vec2 b, glm::vec4 color);
    // Where the car-space point `body` (x right, z forward) will be once the rear axle has
    // backed `s` m with the front wheels at `steerDegrees`.
    static glm::vec2 backedUp(glm::vec2 body, float s, float steerDegrees, const CarGeometry& g);

    std::vector<engine::ObjectRef> pieces_;
    bool shown_ = false;
};

}  // namespace game
