/*
 * Walks the three lists of a tape, each with its own cursor. Frames and drive steps are stored as
 * a value with a count, so both need a second counter for the place within the current entry. The
 * cursors only move forward, so frames must be asked for in rising order.
 */
#include "game/replay/run_playback.h"

#include "game/replay/run_recording.h"

namespace game {

std::optional<float> RunPlayback::peek() const {
    const auto& frames = replay_.tape.frames();
    if (frameRun_ >= frames.size()) return std::nullopt;
    return frames[frameRun_].value;
}

void RunPlayback::pop() {
    const auto& frames = replay_.tape.frames();
    if (frameRun_ < frames.size() && ++framesIntoRun_ >= frames[frameRun_].count) {
        ++frameRun_;
        framesIntoRun_ = 0;
    }
}

engine::DriveStep RunPlayback::nextStep() {
    const auto& steps = replay_.tape.steps();
    // Past the tape the pedals and steering are released, but the gear stays as last driven.
    if (stepRun_ >= steps.size()) return {{}, lastGear_};
    TapeStep step = steps[stepRun_].value;
    if (++stepsIntoRun_ >= steps[stepRun_].count) {
        ++stepRun_;
        stepsIntoRun_ = 0;
    }
    lastGear_ = step.gear;
    return RunRecording::expand(step);
}

std::vector<std::string> RunPlayback::pressesIn(std::int64_t frameCount) {
    std::vector<std::string> buttons;
    const auto& presses = replay_.tape.presses();
    // Begun at frame 100, the tape's frame 0 is the engine's 101.
    std::int64_t frame = frameCount - startFrame_ - 1;
    for (; press_ < presses.size() && presses[press_].frame <= frame; ++press_)
        if (presses[press_].frame == frame) buttons.push_back(replay_.tape.buttons()[presses[press_].button]);
    return buttons;
}

}  // namespace game
