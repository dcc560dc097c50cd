// RunPlayback: a replay driven again. It hands the frame clock the recorded frame lengths,
// the drive relay the recorded steps, and the input step the buttons pressed in each frame;
// past the end of its tape the car gets no input and frames run at their own length.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/frame_clock.h"
#include "engine/vehicle/drive_relay.h"
#include "game/replay/replay_file.h"

namespace game {

class RunPlayback : public engine::FrameSchedule {
public:
    // `startFrame`: the engine's frame count when the run began; it plays from the next.
    RunPlayback(Replay replay, std::int64_t startFrame) : replay_(std::move(replay)), startFrame_(startFrame) {}

    const Replay& replay() const { return replay_; }
    std::optional<float> peek() const override;
    void pop() override;
    engine::DriveStep nextStep();
    // The buttons (by path) pressed in the frame `frameCount` of the engine, in their order.
    std::vector<std::string> pressesIn(std::int64_t frameCount);

private:
    Replay replay_;
    std::int64_t startFrame_;
    std::size_t frameRun_ = 0, framesIntoRun_ = 0;
    std::size_t stepRun_ = 0, stepsIntoRun_ = 0;
    std::size_t press_ = 0;
    int lastGear_ = 0;
};

}  // namespace game
