// Camera: a perspective view from its object, looking along the object's +Z with +Y up.
// The active camera is the live one with the highest depth (ties: the one that went live
// last), so a rig switches views by activating its camera's object. A camera with a
// targetTexture draws into that picture instead (a UI image of that sprite name shows it,
// as the rear view does) and is never the active one.
#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {

class Camera : public Behaviour {
public:
    static constexpr const char* kTypeName = "Camera";

    float fieldOfView = 60;   // vertical, degrees
    float near = 0.3f;
    float far = 1000;
    glm::vec4 clearColor{0.19f, 0.30f, 0.47f, 1};
    int depth = 0;
    std::string targetTexture;        // empty: the screen
    glm::vec2 targetSize{384, 216};   // pixels of the picture

    glm::mat4 view() const;                         // world -> camera space
    glm::mat4 projection(float aspect) const;       // camera space -> clip space
    static Camera* active(Engine& engine);          // null when no camera is live
    static std::vector<Camera*> picturing(Engine& engine);   // the live ones with a target texture

    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflect<Camera>& r);
};

}  // namespace engine
