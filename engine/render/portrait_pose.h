// PortraitPose: where its object stands on a screen taller than wide, most often a camera
// whose wide framing would leave what it shows off the side of a tall screen. On a portrait
// screen the object takes this local position and rotation (degrees about X, Y, Z); on a
// landscape one it keeps (or gets back) the pose it had. It looks when enabled and each
// frame, so a turned screen moves it.
#pragma once
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {

class PortraitPose : public Behaviour {
public:
    static constexpr const char* kTypeName = "PortraitPose";

    glm::vec3 position{0};
    glm::vec3 rotation{0};

    void onEnable() override { follow(); }
    void update() override { follow(); }

    static void reflect(Reflect<PortraitPose>& r);

private:
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
    };
    void follow();

    std::optional<Pose> landscape_;   // set while the portrait pose is shown
};

}  // namespace engine
