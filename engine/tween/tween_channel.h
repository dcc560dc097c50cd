// TweenChannel: the vector property of an object a tween drives, read and written as
// (x, y, z). Built in: local scale and local position; a module can describe its own
// (the UI's anchored position) with two plain functions.
#pragma once
#include <glm/glm.hpp>

namespace engine {

class Object;

struct TweenChannel {
    glm::vec3 (*get)(Object& target);
    void (*set)(Object& target, const glm::vec3& value);
};

const TweenChannel& localScaleChannel();
const TweenChannel& localPositionChannel();

}  // namespace engine
