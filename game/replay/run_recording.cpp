/*
 * Rounds drive input to whole tape steps and files button presses by frame. The run goes on with
 * the values expanded back from those steps, so a playback that expands the same steps gives the
 * cars the same input. Once the tape refuses an entry the run stays marked as full.
 */
#include "game/replay/run_recording.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
int toSteps(float value, int low) {
    // NaN would pass through the clamp and has no whole number to round to. Infinity becomes 0
    // too, not the nearest limit.
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::lround(std::clamp(value, static_cast<float>(low), 1.0f) * TapeStep::kScale));
}
float fromSteps(int steps) { return static_cast<float>(steps) / TapeStep::kScale; }
}  // namespace

TapeStep RunRecording::round(const engine::DriveStep& step) {
    return {toSteps(step.input.gas, 0), toSteps(step.input.brake, 0), toSteps(step.input.steer, -1), step.gear == 1 ? 1 : 0};
}

engine::DriveStep RunRecording::expand(const TapeStep& step) {
    return {{fromSteps(step.gas), fromSteps(step.brake), fromSteps(step.steer)}, step.gear};
}

void RunRecording::step(engine::DriveStep& step) {
    TapeStep kept = round(step);
    // The add stands first so that it runs even when full_ is already set.
    full_ = !tape_.addStep(kept) || full_;
    step = expand(kept);
}

void RunRecording::press(std::string_view button, std::int64_t frameCount, bool betweenFrames) {
    // Begun at frame 100, a press in frame 101 gets 0, or 1 when made between frames. One in frame
    // 100 itself gives -1 and is moved up to 0.
    std::int64_t frame = frameCount + (betweenFrames ? 1 : 0) - startFrame_ - 1;
    if (frame < 0) frame = 0;
    full_ = !tape_.addPress(static_cast<std::uint32_t>(frame), button) || full_;
}

}  // namespace game
