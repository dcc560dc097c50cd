/*
 * Keeps the list of tweens and moves them once per animate call. Each step adds the frame's time,
 * waits out the delay, lets the tween begin by taking its start value and axes, then writes the
 * eased value through its channel. Ended tweens are only marked during the pass, then erased
 * together, and completion callbacks run last.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace engine {

namespace {
// Elapsed time is a sum of float frame lengths; a tween of exactly k frames must end in
// its k-th frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Tween TweenSystem::start(Object& target, const TweenChannel& channel, TweenAxis axis, const glm::vec3& to,
                         float seconds) {
    // A negative duration becomes 0, which valueAt treats as finished on its first step. The start
    // value is a placeholder until begin reads the real one.
    Active tween{nextId_++, ObjectRef(&target), &channel, static_cast<unsigned>(axis), glm::vec3(0), to,
                 std::max(0.0f, seconds), {}, time_.frameCount};
    tweens_.push_back(std::move(tween));
    return Tween(this, tweens_.back().id);
}

void TweenSystem::cancel(const Object& target) {
    // Marked, not erased, so the list keeps its order and size until animate removes the ended
    // ones.
    for (Active& t : tweens_)
        if (t.target.get() == &target) t.ended = true;
}

bool TweenSystem::isTweening(const Object& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Active& t) { return !t.ended && t.target.get() == &target; });
}

TweenSystem::Active* TweenSystem::find(std::uint64_t id) {
    // Ended tweens count as not found even before they are erased, so handles go dead at once.
    for (Active& t : tweens_)
        if (t.id == id && !t.ended) return &t;
    return nullptr;
}

TweenSystem::Settings* TweenSystem::settings(std::uint64_t id) {
    Active* t = find(id);
    return t ? &t->settings : nullptr;
}

void TweenSystem::cancel(std::uint64_t id) {
    if (Active* t = find(id)) t->ended = true;
}

void TweenSystem::animate(Engine&) {
    std::vector<std::function<void()>> finished;
    // By index: steps never add tweens, but completion callbacks (run below) may.
    for (std::size_t i = 0; i < tweens_.size(); ++i) step(tweens_[i], finished);
    std::erase_if(tweens_, [](const Active& t) { return t.ended; });
    // The callbacks were moved to a local list and the ended tweens are already gone, so a
    // callback may start or cancel tweens freely.
    for (auto& done : finished) done();
}

void TweenSystem::step(Active& tween, std::vector<std::function<void()>>& finished) {
    Object* target = tween.target.get();
    if (!target) tween.ended = true;
    if (tween.ended || tween.createdFrame == time_.frameCount) return;
    tween.elapsed += tween.settings.unscaled ? time_.unscaledDeltaTime : time_.deltaTime;
    // Time past the delay is not lost: with delay 0.5 and elapsed 0.52, the first movement is
    // already at 0.02 seconds.
    double moving = tween.elapsed - tween.settings.delay;
    if (moving < -kTimeSlack) return;
    // Must come before valueAt, which blends from the start value that begin reads.
    if (!tween.begun) begin(tween, *target);
    bool done = false;
    write(tween, *target, valueAt(tween, std::max(0.0, moving), done));
    if (!done) return;
    tween.ended = true;
    if (tween.settings.onComplete) finished.push_back(std::move(tween.settings.onComplete));
}

// The start value is taken now, so a tween after a delay moves on from wherever an earlier
// one left the object; the newest moving tween owns its axes.
void TweenSystem::begin(Active& tween, Object& target) {
    tween.begun = true;
    tween.from = tween.channel->get(target);
    for (Active& other : tweens_) {
        // Tweens still waiting for their delay keep their axes; they take over in turn when they
        // begin.
        if (&other == &tween || !other.begun || other.ended) continue;
        if (other.target.get() != &target || other.channel != tween.channel) continue;
        // If an older tween moves all axes (7) and this one takes Y (2), the older keeps X and Z
        // (5). It ends when none are left, without its completion callback.
        other.axes &= ~tween.axes;
        if (other.axes == 0) other.ended = true;
    }
}

glm::vec3 TweenSystem::valueAt(const Active& tween, double moving, bool& done) {
    const Settings& s = tween.settings;
    bool pingPong = s.loops != 0;
    // A leg is one trip in one direction, so 2 round trips are 4 legs, and an endless tween has
    // infinitely many.
    double legs = s.loops < 0 ? INFINITY : (pingPong ? 2.0 * s.loops : 1.0);
    double total = legs * tween.duration;
    // The duration is checked first because infinite legs times a zero duration is not a number,
    // which would make the comparison false.
    if (tween.duration <= 0 || moving >= total - kTimeSlack) {
        done = tween.duration <= 0 || std::isfinite(total);
        // A ping-pong finishes where it began; the exact end value is returned, free of rounding.
        if (done) return pingPong ? tween.from : tween.to;
    }
    // With duration 2 and moving 2.5, leg is 1 and f is 0.25; the odd leg runs backwards, so f
    // becomes 0.75.
    double leg = std::floor(moving / tween.duration);
    auto f = static_cast<float>((moving - leg * tween.duration) / tween.duration);
    if (static_cast<long long>(leg) % 2 == 1) f = 1 - f;   // the way back retraces the way there
    return glm::mix(tween.from, tween.to, applyEase(s.ease, std::clamp(f, 0.0f, 1.0f)));
}

void TweenSystem::write(const Active& tween, Object& target, const glm::vec3& value) {
    // Read afresh every step, so axes driven by another tween or by game code are not overwritten.
    glm::vec3 current = tween.channel->get(target);
    for (int i = 0; i < 3; ++i)
        if (tween.axes & (1u << i)) current[i] = value[i];
    tween.channel->set(target, current);
}

}  // namespace engine
