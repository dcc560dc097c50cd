// Tween: a handle on one running tween, to tune it right after it starts:
//   tweenScale(bar, {0.75f, 1, 1}, 1.0f).setDelay(0.5f).setEase(Ease::OutQuad);
// A tween moves a property of its target object from the value it has when the tween
// begins (after its delay) to `to` over `seconds`, in scaled time unless told otherwise.
// When a tween begins it takes over those axes from any tween already moving the same
// property of the same object. A tween ends with its target, or when cancelled.
#pragma once
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "engine/tween/ease.h"
#include "engine/tween/tween_channel.h"

namespace engine {

class Object;
class TweenSystem;

enum class TweenAxis : unsigned { X = 1, Y = 2, Z = 4, All = 7 };

class Tween {
public:
    Tween() = default;   // no tween: every setter does nothing
    Tween(TweenSystem* system, std::uint64_t id) : system_(system), id_(id) {}

    Tween& setDelay(float seconds);                 // wait before it begins (default 0)
    Tween& setEase(Ease ease);                      // the curve (default Linear)
    Tween& setLoopPingPong(int loops = -1);         // there and back `loops` times; 0 or less: forever
    Tween& setIgnoreTimeScale(bool ignore = true);  // run in unscaled time
    Tween& setOnComplete(std::function<void()> done);   // after its last value is set

    bool running() const;
    void cancel();   // stops where it is

private:
    TweenSystem* system_ = nullptr;
    std::uint64_t id_ = 0;
};

// Starts a tween on `target` through its engine's TweenSystem. Without one (not installed)
// the property jumps to its end value at once and the engine's log says so, once.
Tween startTween(Object& target, const TweenChannel& channel, TweenAxis axis, const glm::vec3& to, float seconds);
Tween tweenScale(Object& target, const glm::vec3& to, float seconds);
Tween tweenLocalPosition(Object& target, const glm::vec3& to, float seconds);
Tween tweenLocalPosition(Object& target, TweenAxis axis, float to, float seconds);   // one axis

}  // namespace engine
