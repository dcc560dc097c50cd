// FrameView: what every pass of one frame shares: the camera's matrices, the light, the
// sky's ambient and fog, the frame's time and the viewport in pixels.
#pragma once
#include <glm/glm.hpp>

namespace engine {

struct FrameView {
    glm::ivec2 viewport{1};
    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::mat4 viewProjection{1};
    glm::vec3 cameraPosition{0};
    glm::vec3 cameraForward{0, 0, 1};
    glm::vec3 lightDirection{0.3f, -0.9f, 0.3f};   // the way light travels
    glm::vec3 lightColor{0.8f};
    glm::vec3 ambient{0.42f, 0.44f, 0.5f};
    bool fog = false;
    glm::vec3 fogColor{0.7f};
    float fogStart = 0, fogEnd = 1;
    float time = 0;
};

}  // namespace engine
