// FrameClock: how long each frame is. A windowed game runs frames of whole ticks (1/240 s)
// of the wall time that has passed, the rest carried to the next frame, so frame lengths
// take a few values only and a recording stores them in little space. A schedule (a
// replay's recorded lengths) overrides that, frame by frame, until it runs out.
#pragma once
#include <memory>
#include <optional>

namespace engine {

class FrameSchedule {
public:
    virtual ~FrameSchedule() = default;
    virtual std::optional<float> peek() const = 0;   // the next frame's length; nothing: ended
    virtual void pop() = 0;
};

class FrameClock {
public:
    static constexpr double kTick = 1.0 / 240;
    static constexpr int kLongestFrameTicks = 24;   // a longer stall counts as 0.1 s

    // The next frame's length out of `owed` wall seconds (taken from it), or nothing while
    // less than a frame is owed.
    std::optional<float> take(double& owed);
    // The next frame's length when a schedule runs, taken from it; else `fallback`.
    float next(float fallback);
    void setSchedule(std::shared_ptr<FrameSchedule> schedule) { schedule_ = std::move(schedule); }
    bool scheduled() const;   // a schedule runs and has frames left

private:
    std::shared_ptr<FrameSchedule> schedule_;
};

}  // namespace engine
