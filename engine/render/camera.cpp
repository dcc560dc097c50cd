/*
 * Turns a camera object's pose and lens fields into matrices, and finds cameras through a list
 * kept in the engine. onEnable() and onDisable() add and remove the camera there, so active() and
 * picturing() see live cameras only.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/live_list.h"

namespace engine {

glm::mat4 Camera::view() const {
    const Transform& t = transform();
    // The conjugate of a unit quaternion is its inverse, hence the normalize.
    glm::mat4 rotation = glm::mat4_cast(glm::conjugate(glm::normalize(t.rotation())));
    // translate() multiplies on the right: a point is first moved by -position, then rotated.
    return glm::translate(rotation, -t.position());
}

glm::mat4 Camera::projection(float aspect) const {
    float fov = glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f));
    float nearPlane = std::max(near, 1e-4f);
    // Keeps the depth range from being empty: near 0.3 with far 0.1 gives a far plane of 0.3003.
    float farPlane = std::max(far, nearPlane * 1.001f);
    return glm::perspectiveLH_NO(fov, std::max(aspect, 1e-4f), nearPlane, farPlane);
}

// With >=, the later of two equal depths in the list wins.
Camera* Camera::active(Engine& engine) {
    Camera* best = nullptr;
    for (Camera* c : engine.global<LiveList<Camera>>().items())
        if (c->targetTexture.empty() && (!best || c->depth >= best->depth)) best = c;
    return best;
}

std::vector<Camera*> Camera::picturing(Engine& engine) {
    std::vector<Camera*> out;
    for (Camera* c : engine.global<LiveList<Camera>>().items())
        if (!c->targetTexture.empty()) out.push_back(c);
    return out;
}

void Camera::onEnable() { engine().global<LiveList<Camera>>().add(*this); }
void Camera::onDisable() { engine().global<LiveList<Camera>>().remove(*this); }

void Camera::reflect(Reflect<Camera>& r) {
    r.field("fieldOfView", &Camera::fieldOfView)
        .field("near", &Camera::near)
        .field("far", &Camera::far)
        .field("clearColor", &Camera::clearColor)
        .field("targetTexture", &Camera::targetTexture)
        .field("targetSize", &Camera::targetSize)
        .field("depth", &Camera::depth);
}

}  // namespace engine
