// RunRecording: one level run's inputs as they happen. The drive input of each physics step
// is rounded to the tape's steps before the cars use it, so the run drives on exactly what
// is kept. Presses are filed under the frame they act in: one pressed between two frames
// (a scenario's click, a press at load) acts in the next.
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/vehicle/drive_relay.h"
#include "game/replay/input_tape.h"

namespace game {

class RunRecording {
public:
    // `startFrame`: the engine's frame count when the run began; it plays from the next.
    explicit RunRecording(std::int64_t startFrame) : startFrame_(startFrame) {}

    void frame(float seconds) { full_ = !tape_.addFrame(seconds) || full_; }
    void step(engine::DriveStep& step);   // kept, and rounded as kept
    void press(std::string_view button, std::int64_t frameCount, bool betweenFrames);

    bool full() const { return full_; }   // the run outgrew the tape: it cannot be replayed
    const InputTape& tape() const { return tape_; }
    InputTape takeTape() { return std::move(tape_); }

    static TapeStep round(const engine::DriveStep& step);
    static engine::DriveStep expand(const TapeStep& step);

private:
    InputTape tape_;
    std::int64_t startFrame_;
    bool full_ = false;
};

}  // namespace game
