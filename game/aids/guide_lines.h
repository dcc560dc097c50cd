// GuideLines: the reversing guide lines on the rear view. While the driven car is in
// reverse and its rear view shows (the setting "GuideLines" on), two lines mark where the
// car's rear corners will pass on the ground, bending with the front wheels' angle, with
// cross marks at 0.5, 1.5 and 3 m behind the bumper (red, yellow, green). They are drawn
// where the car's rear camera sees those ground points; a piece out of its sight is left out.
#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class Camera;
class CarController;
}  // namespace engine

namespace game {

class GameManager;
struct CarGeometry;

class GuideLines : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "GuideLines";
    static constexpr const char* kSetting = "GuideLines";
    static constexpr const char* kCamera = "Rear Camera";   // the child of each vehicle
    static constexpr int kPieces = 12;                      // per line
    static constexpr float kLength = 3;                     // m of path drawn

    engine::ComponentRef<GameManager> gameManager;
    engine::ObjectRef lines;   // stretched over the rear view; the pieces are made in it

    void start() override;
    void update() override;

    static void reflect(engine::Reflect<GuideLines>& r);

private:
    void build();
    void layout(const engine::CarController& car, const engine::Camera& camera);
    // Where `world` shows in the lines' rectangle (pixels from its bottom centre), or
    // nothing when the camera does not see it.
    std::optional<glm::vec2> project(const engine::Camera& camera, const glm::vec3& world) const;
    void place(std::size_t piece, std::optional<glm::vec2> a, std::optional<glm::vec2> b, glm::vec4 color);
    // Where the car-space point `body` (x right, z forward) will be once the rear axle has
    // backed `s` m with the front wheels at `steerDegrees`.
    static glm::vec2 backedUp(glm::vec2 body, float s, float steerDegrees, const CarGeometry& g);

    std::vector<engine::ObjectRef> pieces_;
};

}  // namespace game
