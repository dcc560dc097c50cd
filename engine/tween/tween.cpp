/*
 * Starts tweens and forwards changes made through their handles to the TweenSystem. A handle holds
 * just a system pointer and an id, so each call looks its tween up again and does nothing once
 * that tween has ended. A handle must not be used after its system is destroyed.
 */
#include "engine/tween/tween.h"

#include "engine/core/object.h"
#include "engine/tween/tween_system.h"

namespace engine {

namespace {
// Kept in the engine's globals, so the log gets one note however many tweens jump.
struct MissingSystemNote {
    bool written = false;
};

unsigned mask(TweenAxis axis) { return static_cast<unsigned>(axis); }

// No system to run it: the move ends at once, so the game still reaches its end state.
void jumpToEnd(Object& target, const TweenChannel& channel, TweenAxis axis, const glm::vec3& to) {
    // Starts from the current value so that axes outside the mask keep theirs: with axis Y, only
    // value[1] is replaced.
    glm::vec3 value = channel.get(target);
    for (int i = 0; i < 3; ++i)
        if (mask(axis) & (1u << i)) value[i] = to[i];
    channel.set(target, value);
    auto& note = target.engine().global<MissingSystemNote>();
    if (!note.written) target.engine().log().write("Tweens are not installed; tweened values jump to their end");
    note.written = true;
}
}  // namespace

Tween& Tween::setDelay(float seconds) {
    // The settings pointer is used at once and not stored, because starting another tween can move
    // the system's list.
    if (auto* s = system_ ? system_->settings(id_) : nullptr) s->delay = seconds;
    return *this;
}

Tween& Tween::setEase(Ease ease) {
    if (auto* s = system_ ? system_->settings(id_) : nullptr) s->ease = ease;
    return *this;
}

Tween& Tween::setLoopPingPong(int loops) {
    // Zero is turned into -1 because in the settings 0 means no ping-pong at all, while negative
    // means forever.
    if (auto* s = system_ ? system_->settings(id_) : nullptr) s->loops = loops > 0 ? loops : -1;
    return *this;
}

Tween& Tween::setIgnoreTimeScale(bool ignore) {
    if (auto* s = system_ ? system_->settings(id_) : nullptr) s->unscaled = ignore;
    return *this;
}

Tween& Tween::setOnComplete(std::function<void()> done) {
    if (auto* s = system_ ? system_->settings(id_) : nullptr) s->onComplete = std::move(done);
    return *this;
}

// Also true while the tween is still waiting out its delay.
bool Tween::running() const { return system_ && system_->settings(id_); }

void Tween::cancel() {
    if (system_) system_->cancel(id_);
}

Tween startTween(Object& target, const TweenChannel& channel, TweenAxis axis, const glm::vec3& to, float seconds) {
    if (auto* system = target.engine().system<TweenSystem>()) return system->start(target, channel, axis, to, seconds);
    jumpToEnd(target, channel, axis, to);
    // An empty handle, so chained setters do nothing.
    return {};
}

Tween tweenScale(Object& target, const glm::vec3& to, float seconds) {
    return startTween(target, localScaleChannel(), TweenAxis::All, to, seconds);
}

Tween tweenLocalPosition(Object& target, const glm::vec3& to, float seconds) {
    return startTween(target, localPositionChannel(), TweenAxis::All, to, seconds);
}

Tween tweenLocalPosition(Object& target, TweenAxis axis, float to, float seconds) {
    // The number fills all three components; the axis mask picks the one that is written.
    return startTween(target, localPositionChannel(), axis, glm::vec3(to), seconds);
}

}  // namespace engine
