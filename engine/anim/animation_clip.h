// AnimationClip: scene data for the animation player. Keyframed local position, rotation
// (Euler degrees) and scale of an object and of its named children, and events that call
// an operation by name at a time in the clip.
#pragma once
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/reflect.h"

namespace engine {

struct AnimationClip {
    enum class Property { Position = 0, Rotation = 1, Scale = 2 };
    enum class Interpolation { Linear = 0, Smooth = 1 };   // Smooth eases in and out of each key

    struct Key {
        float time = 0;
        glm::vec3 value{0};
        static void reflect(Reflect<Key>& r);
    };
    // One property of one object: `path` names a descendant ("Arm/Tip"), empty for the
    // animated object itself. Keys are kept sorted by time.
    struct Curve {
        std::string path;
        Property property = Property::Position;
        std::vector<Key> keys;
        static void reflect(Reflect<Curve>& r);
    };
    struct Event {
        float time = 0;
        std::string op;   // called on every behaviour of the animated object that has it
        static void reflect(Reflect<Event>& r);
    };

    std::string name;
    float length = -1;   // seconds; negative: up to the last key or event
    bool loop = false;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Curve> curves;
    std::vector<Event> events;

    float duration() const;
    static glm::vec3 sample(const Curve& curve, float time, Interpolation interpolation);
    static void reflect(Reflect<AnimationClip>& r);
};

std::span<const EnumName> enumNames(AnimationClip::Property);
std::span<const EnumName> enumNames(AnimationClip::Interpolation);

}  // namespace engine
