/*
 * Steps one clip at a time over an object and its children, and calls operations on the object's
 * components when clip events fall due. play() picks the clip and looks up its targets; advance(),
 * called each frame by the AnimSystem the component joins while enabled, then moves the time,
 * gathers events, applies the pose and only then calls the events. The clip is kept as an index
 * into clips, which current() checks against the list's present size.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/anim_system.h"
#include "engine/core/engine.h"

namespace engine {

namespace {
// Frame times summed in float fall just short of round clip times; a clip that ends
// within this much of its length ends now, and events that close are due.
constexpr float kTimeSlack = 1e-4f;
}  // namespace

// Keys with equal times keep their listed order. Only clips present at awake are sorted.
void Animation::awake() {
    for (AnimationClip& c : clips)
        for (AnimationClip::Curve& curve : c.curves)
            std::stable_sort(curve.keys.begin(), curve.keys.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
}

void Animation::onEnable() {
    if (auto* system = engine().system<AnimSystem>()) {
        system->add(*this);
    } else if (!warnedNoSystem_) {
        warnedNoSystem_ = true;
        engine().log().write("Animation on '" + object().path() + "': no animation system, clips stand still");
    }
}

// Time and playing state stay, so enabling again resumes the clip where it stood.
void Animation::onDisable() {
    if (auto* system = engine().system<AnimSystem>()) system->remove(*this);
}

const AnimationClip* Animation::clip(std::string_view name) const {
    for (const AnimationClip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

bool Animation::isPlaying(std::string_view name) const { return playing_ && current() && current()->name == name; }

bool Animation::play(const std::string& name) {
    const AnimationClip* found = clip(name);
    if (!found) {
        engine().log().write("Animation on '" + object().path() + "': no clip '" + name + "'");
        return false;
    }
    // Playing the running clip again neither restarts it nor fails.
    if (isPlaying(name)) return true;
    current_ = static_cast<int>(found - clips.data());
    time_ = 0;
    playing_ = true;
    fresh_ = true;   // events at the very start fire with the first step
    resolveTargets();
    return true;
}

void Animation::stop() { playing_ = false; }

void Animation::resolveTargets() {
    const AnimationClip& c = clips[current_];
    targets_.clear();
    for (const AnimationClip::Curve& curve : c.curves) {
        Object* target = curve.path.empty() ? &object() : object().findChild(curve.path);
        if (!target)
            engine().log().write("Animation on '" + object().path() + "': clip '" + c.name + "' has no object '" +
                                 curve.path + "'");
        // Added even when null, so targets_[i] keeps matching curves[i]; applyPose() skips it.
        targets_.emplace_back(target);
    }
}

void Animation::applyPose(const AnimationClip& c) const {
    for (std::size_t i = 0; i < c.curves.size() && i < targets_.size(); ++i) {
        Object* target = targets_[i].get();
        if (!target) continue;
        const AnimationClip::Curve& curve = c.curves[i];
        glm::vec3 v = AnimationClip::sample(curve, time_, c.interpolation);
        Transform& t = target->transform();
        switch (curve.property) {
            case AnimationClip::Property::Position: t.setLocalPosition(v); break;
            case AnimationClip::Property::Rotation: t.setLocalEulerAngles(v); break;
            case AnimationClip::Property::Scale: t.setLocalScale(v); break;
        }
    }
}

// Takes events after from and up to to; inclusive adds those at from itself, needed at a clip's
// start, where an event at 0 would otherwise be passed over.
void Animation::collectEvents(const AnimationClip& c, float from, float to, bool inclusive,
                              std::vector<std::string>& due) const {
    std::vector<const AnimationClip::Event*> hit;
    for (const AnimationClip::Event& e : c.events)
        if ((inclusive ? e.time >= from : e.time > from) && e.time <= to + kTimeSlack) hit.push_back(&e);
    std::stable_sort(hit.begin(), hit.end(), [](auto* a, auto* b) { return a->time < b->time; });
    for (auto* e : hit) due.push_back(e->op);
}

const AnimationClip* Animation::current() const {
    return current_ >= 0 && current_ < static_cast<int>(clips.size()) ? &clips[current_] : nullptr;
}

void Animation::advance(float deltaTime) {
    if (!playing_) return;
    if (!current()) {   // the clip list was replaced while playing
        playing_ = false;
        return;
    }
    const AnimationClip& c = *current();
    float length = c.duration();
    // A negative speed holds the clip still; it does not play backwards.
    float step = std::max(0.0f, deltaTime * speed);
    float to = time_ + step;
    std::vector<std::string> due;
    collectEvents(c, time_, std::min(to, length), fresh_, due);
    fresh_ = false;
    // A looping clip of zero length goes to the other branch and ends at once, which also keeps
    // fmod from a zero divisor.
    if (c.loop && length > 0) {
        // With length 1, time 0.9 and step 0.3, the call above takes events up to 1, this one
        // those from 0 to 0.2, and the clip goes on at 0.2. Two wraps at most gather events; fmod
        // drops the whole lengths left after a longer step.
        for (int wraps = 0; to >= length - kTimeSlack && wraps < 2; ++wraps) {
            to -= length;
            collectEvents(c, 0, std::min(to, length), true, due);
        }
        to = std::fmod(std::max(0.0f, to), length);
    } else if (to >= length - kTimeSlack) {
        to = length;
        playing_ = false;
    }
    time_ = to;
    applyPose(c);
    // Last, because an operation may call play() or stop() and must find this step finished.
    for (const std::string& op : due) callEvent(op);
}

void Animation::callEvent(const std::string& op) {
    bool handled = false;
    // Copied: an operation may add or remove components of this object.
    std::vector<Component*> components;
    for (const auto& c : object().components()) components.push_back(c.get());
    for (Component* c : components) {
        // An earlier operation may have removed a component still in the copy. This player is
        // passed over, so an event cannot reach its own play or stop.
        if (c == this || c->removed() || !hasOp(*c, op)) continue;
        handled = true;
        std::string problem = callOp(*c, op, {});
        if (!problem.empty()) engine().log().write("Animation event '" + op + "' on '" + object().path() + "': " + problem);
    }
    if (!handled) engine().log().write("Animation event '" + op + "' on '" + object().path() + "': nothing has that operation");
}

void Animation::reflect(Reflect<Animation>& r) {
    r.field("clips", &Animation::clips)
        .field("speed", &Animation::speed)
        .op("play", &Animation::play)
        .op("stop", &Animation::stop);
}

}  // namespace engine
