/*
 * Reads keyframed values out of a clip and ties the clip's structs to scene data. sample() turns a
 * curve and a time into a value by blending the two keys around that time, and holds the first or
 * last value outside the keys. duration() gives the time span a player has to cover. Both rely on
 * each curve's keys being in time order.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace engine {

namespace {
constexpr EnumName kProperties[] = {{"Position", 0}, {"Rotation", 1}, {"Scale", 2}};
constexpr EnumName kInterpolations[] = {{"Linear", 0}, {"Smooth", 1}};
}  // namespace

std::span<const EnumName> enumNames(AnimationClip::Property) { return kProperties; }
std::span<const EnumName> enumNames(AnimationClip::Interpolation) { return kInterpolations; }

float AnimationClip::duration() const {
    if (length >= 0) return length;
    float last = 0;
    // Sorted keys let the last one stand for its whole curve; events carry no such order, so each
    // is compared.
    for (const Curve& c : curves)
        if (!c.keys.empty()) last = std::max(last, c.keys.back().time);
    for (const Event& e : events) last = std::max(last, e.time);
    return last;
}

glm::vec3 AnimationClip::sample(const Curve& curve, float time, Interpolation interpolation) {
    const auto& keys = curve.keys;
    if (keys.empty()) return glm::vec3(0);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The early returns leave a time strictly inside the keys, so `next` has a neighbour before it
    // and a later time than `a`, and the division below cannot be by zero. With keys at 1 and 3,
    // time 1.5 gives s = 0.25, which Smooth turns into 0.15625.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    float s = (time - a.time) / (b.time - a.time);
    if (interpolation == Interpolation::Smooth) s = s * s * (3 - 2 * s);
    return glm::mix(a.value, b.value, s);
}

void AnimationClip::Key::reflect(Reflect<Key>& r) { r.field("time", &Key::time).field("value", &Key::value); }

void AnimationClip::Curve::reflect(Reflect<Curve>& r) {
    r.field("path", &Curve::path).field("property", &Curve::property).field("keys", &Curve::keys);
}

void AnimationClip::Event::reflect(Reflect<Event>& r) { r.field("time", &Event::time).field("op", &Event::op); }

void AnimationClip::reflect(Reflect<AnimationClip>& r) {
    r.field("name", &AnimationClip::name)
        .field("length", &AnimationClip::length)
        .field("loop", &AnimationClip::loop)
        .field("interpolation", &AnimationClip::interpolation)
        .field("curves", &AnimationClip::curves)
        .field("events", &AnimationClip::events);
}

}  // namespace engine
