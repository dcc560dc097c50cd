/*
 * Records frames, steps and button presses, joining equal neighbours into runs, then writes them
 * compactly and reads them back with checks. Frames must be read before presses, which are checked
 * against the frame count. Writer and reader carry the same running values from entry to entry, so
 * a change to one side needs the matching change in the other.
 */
#include "game/replay/input_tape.h"

#include <algorithm>
#include <cmath>

#include "game/garage/byte_reader.h"
#include "game/garage/byte_writer.h"

namespace game {

namespace {
constexpr std::size_t kMaxFrameLengths = 4096;   // distinct frame lengths in one run
constexpr std::size_t kMaxButtonName = 256;

// A step entry's first byte: which values changed (low four bits), then how many steps
// the entry lasts, as the difference from the entry before (zigzag, 0..14: input that
// changes every frame gives runs of about the same length), or 15: the length less one
// follows as a number.
enum Changed : std::uint8_t { kGas = 1, kBrake = 2, kSteer = 4, kGear = 8 };
constexpr std::uint64_t kLongForm = 15;

// Reading goes through here too, so equal neighbouring runs in a file are joined just as they are
// while recording.
template <class T>
void append(std::vector<TapeRun<T>>& runs, const T& value, std::uint32_t count) {
    if (!runs.empty() && runs.back().value == value) runs.back().count += count;
    else runs.push_back({value, count});
}

std::uint8_t changes(const TapeStep& from, const TapeStep& to) {
    return static_cast<std::uint8_t>((from.gas != to.gas ? kGas : 0) | (from.brake != to.brake ? kBrake : 0) |
                                     (from.steer != to.steer ? kSteer : 0) | (from.gear != to.gear ? kGear : 0));
}

// A run's length: bounded, and never past the tape's limit.
bool readCount(ByteReader& in, std::uint64_t raw, std::uint64_t& total, std::uint64_t limit, std::uint32_t& count) {
    // The stored number is the length less one, so a run cannot be empty. Testing it alone first
    // keeps the sum from wrapping. With a limit of 4194304 and 4194300 already read, 3 is accepted
    // as four entries and 4 is refused.
    if (raw >= limit || total + raw + 1 > limit) return in.fail("more than " + std::to_string(limit) + " entries");
    count = static_cast<std::uint32_t>(raw + 1);
    total += count;
    return true;
}

bool readDelta(ByteReader& in, int& value, int low, int high) {
    std::int64_t delta = 0;
    if (!in.signedVarint(delta)) return false;
    // The difference is bounded before it is added, so the sum cannot overflow. Steering spans
    // -100 to 100, so a difference may reach 200 either way, but 50 added to 60 is refused because
    // 110 is out of range.
    if (delta < low - high || delta > high - low || value + delta < low || value + delta > high)
        return in.fail("a drive value out of range");
    value += static_cast<int>(delta);
    return true;
}
}  // namespace

bool InputTape::addFrame(float seconds) {
    if (frameCount_ >= kMaxFrames || !std::isfinite(seconds) || seconds < 0 || seconds > kLongestFrame) return false;
    // Lengths join only when exactly equal; a tiny change in frame time starts a new run.
    append(frames_, seconds, 1);
    ++frameCount_;
    return true;
}

bool InputTape::addStep(const TapeStep& step) {
    if (stepCount_ >= kMaxSteps) return false;
    append(steps_, step, 1);
    ++stepCount_;
    return true;
}

bool InputTape::addPress(std::uint32_t frame, std::string_view button) {
    if (presses_.size() >= kMaxPresses || button.empty() || button.size() > kMaxButtonName) return false;
    // Frames may repeat but not go back, because write() stores the gap between presses as an
    // unsigned number.
    if (!presses_.empty() && frame < presses_.back().frame) return false;
    auto known = std::find(buttons_.begin(), buttons_.end(), button);
    if (known == buttons_.end()) {
        if (buttons_.size() >= kMaxButtons) return false;
        // Adding a name may move the vector's storage, so the iterator is taken anew from insert()
        // before the index is worked out from it.
        known = buttons_.insert(buttons_.end(), std::string(button));
    }
    presses_.push_back({frame, static_cast<std::uint32_t>(known - buttons_.begin())});
    return true;
}

void InputTape::write(ByteWriter& out) const {
    // Collects the different lengths in order of first use, so that runs can refer to them by
    // index. Runs of 0.016, 0.02 and 0.016 s give a table of two and the indexes 0, 1, 0.
    std::vector<float> lengths;
    for (const auto& run : frames_)
        if (std::find(lengths.begin(), lengths.end(), run.value) == lengths.end()) lengths.push_back(run.value);
    out.varint(lengths.size());
    for (float length : lengths) out.f32(length);
    out.varint(frames_.size());
    for (const auto& run : frames_) {
        out.varint(static_cast<std::uint64_t>(std::find(lengths.begin(), lengths.end(), run.value) - lengths.begin()));
        out.varint(run.count - 1);
    }

    out.varint(steps_.size());
    // The first entry is coded against a default step and a previous length of 1; readSteps()
    // starts from the same pair.
    TapeStep last;
    std::uint32_t lastCount = 1;
    for (const auto& run : steps_) {
        std::uint8_t changed = changes(last, run.value);
        // Widened to 64 signed bits, since a shorter run after a longer one gives a negative
        // difference. Lengths 5 then 7 differ by 2, which zigzag turns into 4; if only gas
        // changed, the first byte is 0x41. Differences from -7 to 7 fit the short form.
        std::uint64_t difference = ByteWriter::zigzag(std::int64_t{run.count} - lastCount);
        out.u8(static_cast<std::uint8_t>(changed | std::min(difference, kLongForm) << 4));
        // The long form carries the length itself and not a difference: 200 after 5 writes 199.
        if (difference >= kLongForm) out.varint(run.count - 1);
        lastCount = run.count;
        if (changed & kGas) out.signedVarint(run.value.gas - last.gas);
        if (changed & kBrake) out.signedVarint(run.value.brake - last.brake);
        if (changed & kSteer) out.signedVarint(run.value.steer - last.steer);
        // A gear change has no number of its own: with two gears, the flag tells the reader to
        // switch to the other.
        last = run.value;
    }

    out.varint(buttons_.size());
    for (const auto& name : buttons_) out.shortText(name);
    out.varint(presses_.size());
    std::uint32_t frame = 0;
    for (const auto& press : presses_) {
        // Presses in frames 10, 10 and 45 are stored as 10, 0 and 35.
        out.varint(press.frame - frame);
        out.varint(press.button);
        frame = press.frame;
    }
}

bool InputTape::readFrames(ByteReader& in) {
    std::uint64_t count = 0;
    if (!in.varint(count)) return false;
    // Each length takes four bytes, so the bytes left bound the count before the vector is
    // allocated.
    if (count > kMaxFrameLengths || count > in.left() / 4) return in.fail(std::to_string(count) + " frame lengths");
    std::vector<float> lengths(count);
    for (float& length : lengths) {
        if (!in.f32(length)) return false;
        if (!std::isfinite(length) || length < 0 || length > kLongestFrame) return in.fail("a frame length of " + std::to_string(length) + " s");
    }
    std::uint64_t runs = 0;
    if (!in.varint(runs)) return false;
    // A run is two numbers of at least one byte each.
    if (runs > in.left() / 2) return in.fail(std::to_string(runs) + " frame runs");
    for (std::uint64_t i = 0; i < runs; ++i) {
        std::uint64_t index = 0, more = 0;
        std::uint32_t n = 0;
        if (!in.varint(index) || !in.varint(more)) return false;
        if (index >= lengths.size()) return in.fail("frame length " + std::to_string(index) + " of " + std::to_string(lengths.size()));
        // frameCount_ is the running total here, so the limit holds for all runs together, not for
        // each alone.
        if (!readCount(in, more, frameCount_, kMaxFrames, n)) return false;
        append(frames_, lengths[index], n);
    }
    return true;
}

bool InputTape::readSteps(ByteReader& in) {
    std::uint64_t runs = 0;
    if (!in.varint(runs)) return false;
    // Each step run takes at least its first byte.
    if (runs > in.left()) return in.fail(std::to_string(runs) + " step runs");
    TapeStep value;
    std::uint32_t n = 1;
    for (std::uint64_t i = 0; i < runs; ++i) {
        std::uint8_t head = 0;
        if (!in.number(head)) return false;
        std::uint64_t more = 0;
        if ((head >> 4) == kLongForm) {
            if (!in.varint(more)) return false;
        } else {
            // n still holds the length of the run before: 5 with a code of 4 gives 7. A result
            // below 1 is refused before the cast to unsigned, which would turn a negative number
            // into a huge one.
            std::int64_t count = std::int64_t{n} + ByteReader::unzigzag(head >> 4);
            if (count < 1) return in.fail("a step run of " + std::to_string(count));
            more = static_cast<std::uint64_t>(count - 1);
        }
        if (!readCount(in, more, stepCount_, kMaxSteps, n)) return false;
        // Values without their flag carry over from the run before, so value must live outside the
        // loop.
        if ((head & kGas) && !readDelta(in, value.gas, 0, TapeStep::kScale)) return false;
        if ((head & kBrake) && !readDelta(in, value.brake, 0, TapeStep::kScale)) return false;
        if ((head & kSteer) && !readDelta(in, value.steer, -TapeStep::kScale, TapeStep::kScale)) return false;
        if (head & kGear) value.gear = 1 - value.gear;
        append(steps_, value, n);
    }
    return true;
}

bool InputTape::readPresses(ByteReader& in) {
    std::uint64_t names = 0, presses = 0;
    if (!in.varint(names)) return false;
    if (names > kMaxButtons) return in.fail(std::to_string(names) + " buttons");
    for (std::uint64_t i = 0; i < names; ++i) {
        std::string_view name;
        if (!in.shortText(name)) return false;
        if (name.empty() || name.size() > kMaxButtonName) return in.fail("a button name of " + std::to_string(name.size()) + " bytes");
        buttons_.emplace_back(name);
    }
    if (!in.varint(presses)) return false;
    if (presses > kMaxPresses || presses > in.left() / 2) return in.fail(std::to_string(presses) + " presses");
    std::uint64_t frame = 0;
    for (std::uint64_t i = 0; i < presses; ++i) {
        std::uint64_t delta = 0, button = 0;
        if (!in.varint(delta) || !in.varint(button)) return false;
        frame += delta;
        // The gap is also tested alone, because a huge one could wrap the sum back to a small
        // frame number.
        if (delta >= kMaxFrames || frame >= frameCount_) return in.fail("a press after the last frame");
        if (button >= buttons_.size()) return in.fail("button " + std::to_string(button) + " of " + std::to_string(buttons_.size()));
        presses_.push_back({static_cast<std::uint32_t>(frame), static_cast<std::uint32_t>(button)});
    }
    return true;
}

// The tape is emptied first, and the first part that fails ends the reading. After false it may
// hold part of a run.
bool InputTape::read(ByteReader& in, InputTape& tape) {
    tape = InputTape{};
    return tape.readFrames(in) && tape.readSteps(in) && tape.readPresses(in);
}

}  // namespace game
