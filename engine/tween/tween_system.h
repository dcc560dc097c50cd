// TweenSystem: runs every tween of an engine in frame step 8 (animate). A tween started
// during a frame first moves in the next frame, so it takes its full duration in frames.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace engine {

class TweenSystem : public System {
public:
    struct Settings {
        float delay = 0;
        Ease ease = Ease::Linear;
        int loops = 0;   // ping-pong round trips; 0: none; negative: forever
        bool unscaled = false;
        std::function<void()> onComplete;
    };

    explicit TweenSystem(const Time& time) : time_(time) {}

    Tween start(Object& target, const TweenChannel& channel, TweenAxis axis, const glm::vec3& to, float seconds);
    void cancel(const Object& target);   // every tween on it
    bool isTweening(const Object& target) const;
    std::size_t count() const { return tweens_.size(); }

    void animate(Engine& engine) override;

    // For Tween handles: the settings of a live tween (null once it ended), and cancel.
    Settings* settings(std::uint64_t id);
    void cancel(std::uint64_t id);

private:
    struct Active {
        std::uint64_t id;
        ObjectRef target;
        const TweenChannel* channel;
        unsigned axes;
        glm::vec3 from{0};
        glm::vec3 to;
        float duration;
        Settings settings;
        std::int64_t createdFrame;
        double elapsed = 0;
        bool begun = false;
        bool ended = false;
    };
    void step(Active& tween, std::vector<std::function<void()>>& finished);
    void begin(Active& tween, Object& target);
    static glm::vec3 valueAt(const Active& tween, double moving, bool& done);
    static void write(const Active& tween, Object& target, const glm::vec3& value);
    Active* find(std::uint64_t id);

    const Time& time_;
    std::vector<Active> tweens_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
