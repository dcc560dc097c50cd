/*
 * Turns a run's record into the bytes of a replay file and back. Encoding writes the numbers in a
 * fixed order, then the tape, and seals the result; decoding opens the seal first, then reads in
 * the same order and checks as it goes. Both directions share one seal kind, and a change of order
 * or width must be made on both sides.
 */
#include "game/replay/replay_file.h"

#include <cmath>

#include "game/garage/byte_reader.h"
#include "game/garage/byte_writer.h"
#include "game/garage/sealed_file.h"

namespace game {

namespace {
constexpr SealedKind kKind{{"CURBRPL\x1A", 8}, 1, "a replay file"};
constexpr float kLongestStep = 1;        // seconds
constexpr float kLongestRun = 86400;     // seconds

using Status = LevelManager::LevelStatus;

bool isOutcome(int status) {
    return status == static_cast<int>(Status::Complete) || status == static_cast<int>(Status::Fail) ||
           status == static_cast<int>(Status::TimeUp);
}

// Fills everything in `out` but the tape. The numbers take 33 bytes (2+2+4+8+8+4+1+4), and the
// tape starts right behind them.
bool readNumbers(ByteReader& in, Replay& out) {
    std::uint16_t level = 0, vehicle = 0;
    std::uint8_t outcome = 0;
    if (!in.number(level) || !in.number(vehicle) || !in.number(out.seed) || !in.number(out.levelHash) ||
        !in.number(out.vehicleHash) || !in.f32(out.fixedDeltaTime) || !in.number(outcome) || !in.f32(out.seconds))
        return false;
    if (level < 1 || level > Replay::kMaxNumber) return in.fail("level " + std::to_string(level));
    if (vehicle < 1 || vehicle > Replay::kMaxNumber) return in.fail("vehicle " + std::to_string(vehicle));
    // A negated range rather than two "out of range" tests: NaN fails every comparison, so it is
    // refused too. The run's seconds are tested the same way.
    if (!(out.fixedDeltaTime > 0 && out.fixedDeltaTime <= kLongestStep))
        return in.fail("a physics step of " + std::to_string(out.fixedDeltaTime) + " s");
    if (!isOutcome(outcome)) return in.fail("outcome " + std::to_string(outcome));
    if (!(out.seconds >= 0 && out.seconds <= kLongestRun)) return in.fail("a run of " + std::to_string(out.seconds) + " s");
    out.level = level;
    out.vehicle = vehicle;
    out.outcome = static_cast<Status>(outcome);
    return true;
}
}  // namespace

std::string sealReplayPayload(std::string_view payload) { return seal(kKind, payload); }

std::string encodeReplayFile(const Replay& replay) {
    ByteWriter w;
    w.u16(static_cast<std::uint16_t>(replay.level));
    w.u16(static_cast<std::uint16_t>(replay.vehicle));
    w.u32(replay.seed);
    w.u64(replay.levelHash);
    w.u64(replay.vehicleHash);
    w.f32(replay.fixedDeltaTime);
    w.u8(static_cast<std::uint8_t>(replay.outcome));
    w.f32(replay.seconds);
    replay.tape.write(w);
    return sealReplayPayload(w.take());
}

bool decodeReplayFile(std::string_view bytes, Replay& out, std::string& problem) {
    // A failure halfway leaves some fields filled, so `out` is reset here and again before
    // returning false.
    out = Replay{};
    problem.clear();
    std::string_view payload;
    if (!unseal(kKind, bytes, payload, problem)) return false;
    ByteReader in(payload, kSealedHeaderSize, problem);
    if (readNumbers(in, out) && InputTape::read(in, out.tape)) {
        if (in.left() == 0) return true;
        in.fail(std::to_string(in.left()) + " unexpected bytes after the tape");
    }
    out = Replay{};
    return false;
}

}  // namespace game
