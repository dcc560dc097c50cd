/*
 * Defines the two built-in tween channels as getter and setter pairs over an object's transform.
 */
#include "engine/tween/tween_channel.h"

#include "engine/core/object.h"

namespace engine {

const TweenChannel& localScaleChannel() {
    // One static object per property: the tween system keeps its address and compares addresses to
    // recognise tweens of the same property.
    static const TweenChannel channel{
        [](Object& o) { return o.transform().localScale(); },
        [](Object& o, const glm::vec3& v) { o.transform().setLocalScale(v); },
    };
    return channel;
}

const TweenChannel& localPositionChannel() {
    static const TweenChannel channel{
        [](Object& o) { return o.transform().localPosition(); },
        [](Object& o, const glm::vec3& v) { o.transform().setLocalPosition(v); },
    };
    return channel;
}

}  // namespace engine
