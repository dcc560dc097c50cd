// Animation: the animation player on an object. Holds named clips (scene data) and plays
// one at a time in scaled time, times `speed`; the engine's animation system advances it
// after lateUpdate. A finished clip leaves its last pose in place.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {

class Animation : public Behaviour {
public:
    static constexpr const char* kTypeName = "Animation";

    std::vector<AnimationClip> clips;
    float speed = 1;

    // Starts the clip from its beginning; a clip already playing carries on. False (logged)
    // when there is no clip of that name.
    bool play(const std::string& name);
    void stop();
    bool isPlaying() const { return playing_; }
    bool isPlaying(std::string_view name) const;
    const AnimationClip* clip(std::string_view name) const;
    float clipTime() const { return time_; }

    void advance(float deltaTime);   // by the animation system: pose, then due clip events

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflect<Animation>& r);

private:
    const AnimationClip* current() const;   // the clip played last, if it is still there
    void resolveTargets();
    void applyPose(const AnimationClip& clip) const;
    void collectEvents(const AnimationClip& clip, float from, float to, bool inclusive, std::vector<std::string>& due) const;
    void callEvent(const std::string& op);

    int current_ = -1;
    float time_ = 0;
    bool playing_ = false;
    bool fresh_ = false;   // no step taken since play
    std::vector<ObjectRef> targets_;   // per curve of the current clip; null when missing or gone
    bool warnedNoSystem_ = false;
};

}  // namespace engine
