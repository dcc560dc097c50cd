// The replay file: what is written reads back the same, and a file that is cut short,
// damaged or not a replay at all is refused with its reason and hands out nothing.
#include <gtest/gtest.h>

#include <limits>

#include "game/garage/byte_writer.h"
#include "game/garage/vehicles_file.h"
#include "game/replay/replay_file.h"

namespace {

using game::ByteWriter;
using game::Replay;
using game::TapeStep;

// A run with something of everything: long and short runs of frames and steps, both gears,
// full lock both ways, presses of two buttons, two in one frame.
Replay sampleReplay() {
    Replay r;
    r.level = 12;
    r.vehicle = 3;
    r.seed = 0xDEADBEEF;
    // All the bytes of a hash differ, and the two hashes differ from each other, so swapped bytes
    // or swapped fields would show when read back.
    r.levelHash = 0x0123456789ABCDEFull;
    r.vehicleHash = 0xFEDCBA9876543210ull;
    r.fixedDeltaTime = 0.02f;
    r.outcome = game::LevelManager::LevelStatus::Fail;
    r.seconds = 17.25f;
    // Runs of 100, 1 and 3 frames in three different lengths, 104 frames in all.
    for (int i = 0; i < 100; ++i) r.tape.addFrame(1.0f / 60);
    r.tape.addFrame(1.0f / 30);
    for (int i = 0; i < 3; ++i) r.tape.addFrame(0.0125f);
    constexpr int kFull = TapeStep::kScale;
    // From the second entry to the third the steering goes from one lock to the other, a change of
    // twice kScale, which is the largest there can be. Five entries held for 20 steps each make
    // 100 steps.
    const TapeStep steps[] = {{0, 0, 0, 0}, {kFull, 0, -kFull, 0}, {kFull, 0, kFull, 0}, {0, kFull, 0, 1}, {12, 45, -67, 1}};
    for (const TapeStep& s : steps)
        for (int i = 0; i < 20; ++i) r.tape.addStep(s);
    r.tape.addPress(0, "HUD/Switch");
    r.tape.addPress(40, "HUD/Lift Up");
    r.tape.addPress(40, "HUD/Switch");
    // Frames count from 0, so 103 is the last of the 104 and the latest a press may come.
    r.tape.addPress(103, "HUD/Lift Up");
    return r;
}

// The header numbers of a replay payload, each settable, then the tape's bytes.
struct Payload {
    // The defaults make a payload that decodes, as the end of the refusal test confirms, so a case
    // that changes one field is refused for that field alone.
    int level = 1, vehicle = 1, outcome = 1;
    float step = 0.02f, seconds = 10;
    std::string bytes(const std::string& tape) const {
        ByteWriter w;
        w.u16(static_cast<std::uint16_t>(level));
        w.u16(static_cast<std::uint16_t>(vehicle));
        w.u32(7);
        w.u64(1);
        w.u64(2);
        w.f32(step);
        w.u8(static_cast<std::uint8_t>(outcome));
        w.f32(seconds);
        // Sealing adds a matching length and checksum, so the decoder gets as far as the numbers
        // inside.
        return game::sealReplayPayload(w.take() + tape);
    }
};

// Tape bytes: `frames` frames of 1/60 s, the step bytes given, no buttons, the press bytes given.
std::string tape(int frames, const std::string& steps = std::string(1, '\0'), const std::string& presses = std::string(2, '\0')) {
    ByteWriter w;
    // One frame length in the table, then one run that uses entry 0 of it.
    w.varint(1);
    w.f32(1.0f / 60);
    w.varint(1);
    w.varint(0);
    // A run is stored as its count less one, so 5 frames are written as 4. The count given must be
    // at least 1, as 0 would wrap round to a huge number.
    w.varint(static_cast<std::uint64_t>(frames - 1));
    return w.take() + steps + presses;
}

std::string bytesOf(const std::function<void(ByteWriter&)>& write) {
    ByteWriter w;
    write(w);
    return w.take();
}

TEST(ReplayFileTest, WhatIsWrittenReadsBackTheSame) {
    Replay written = sampleReplay();
    Replay read;
    std::string problem;
    ASSERT_TRUE(game::decodeReplayFile(game::encodeReplayFile(written), read, problem)) << problem;
    EXPECT_EQ(read, written);
    EXPECT_EQ(read.tape.frameCount(), 104u);
    EXPECT_EQ(read.tape.stepCount(), 100u);
    // Names are listed in the order of their first press, each once, however often the button is
    // pressed.
    EXPECT_EQ(read.tape.buttons(), (std::vector<std::string>{"HUD/Switch", "HUD/Lift Up"}));
}

TEST(ReplayFileTest, LongStretchesOfTheSameInputTakeAFewBytes) {
    Replay still;
    for (int i = 0; i < 30000; ++i) {
        still.tape.addFrame(1.0f / 60);
        still.tape.addStep({TapeStep::kScale, 0, 0, 0});
    }
    // The envelope takes 20 bytes and the header numbers 33, which leaves under 27 for 30000
    // frames and steps. Only storing them as runs can meet that.
    EXPECT_LT(game::encodeReplayFile(still).size(), 80u);
}

TEST(ReplayFileTest, DamagedOrForeignFilesAreRefusedWithTheReason) {
    std::string good = game::encodeReplayFile(sampleReplay());
    std::string badMagic = good;
    badMagic[3] = 'X';
    std::string newer = good;
    // The magic fills bytes 0 to 7, and the version number starts right behind it.
    newer[8] = 2;
    std::string longer = good + "x";
    Payload payload;
    Payload level0 = payload, playing = payload, nanStep = payload, longRun = payload;
    level0.level = 0;
    playing.outcome = 0;
    // NaN fails every ordered comparison, so a check that only asks whether the step is zero or
    // less would let it pass.
    nanStep.step = std::numeric_limits<float>::quiet_NaN();
    longRun.seconds = -1;
    std::string nanFrame = bytesOf([](ByteWriter& w) {
        w.varint(1);
        // The bytes stop here because the length itself must be refused before any runs are read.
        w.f32(std::numeric_limits<float>::infinity());
    });
    std::string frameIndex = bytesOf([](ByteWriter& w) {
        w.varint(1);
        w.f32(0.02f);
        w.varint(1);
        // The table has a single length, so entry 0 is the only valid one and 1 is the first past
        // its end.
        w.varint(1);
        w.varint(0);
    });
    std::string hugeRun = bytesOf([](ByteWriter& w) {
        w.varint(1);
        w.f32(0.02f);
        w.varint(1);
        w.varint(0);
        // A handful of bytes that ask for over a billion frames, to hold the decoder to its upper
        // limit.
        w.varint(1u << 30);
    });
    std::string gasOver = bytesOf([](ByteWriter& w) {
        w.varint(1);
        w.u8(0x01);
        // The inputs start from 0, so this change lands one above full gas.
        w.signedVarint(TapeStep::kScale + 1);
    });
    std::string steerUnder = bytesOf([](ByteWriter& w) {
        w.varint(2);
        w.u8(0x04);
        // Steps store changes, not values. Three quarters of full lock is allowed once, but the
        // second change brings the sum to one and a half, so the range has to be checked on the
        // sum.
        w.signedVarint(-TapeStep::kScale * 3 / 4);
        w.u8(0x04);
        w.signedVarint(-TapeStep::kScale * 3 / 4);
    });
    std::string overlong = bytesOf([](ByteWriter& w) {
        // These two bytes spell 1, which fits in the single byte 0x01. Refusing the longer form
        // leaves one spelling for each number.
        w.u8(0x81);
        w.u8(0x00);
    });
    std::string pressLate = bytesOf([](ByteWriter& w) {
        w.varint(1);
        w.shortText("HUD/Switch");
        w.varint(1);
        // The cases use a tape of 5 frames, numbered 0 to 4, so frame 5 is the first that does not
        // exist.
        w.varint(5);
        w.varint(0);
    });
    std::string pressUnknown = bytesOf([](ByteWriter& w) {
        w.varint(0);
        w.varint(1);
        w.varint(0);
        w.varint(0);
    });
    std::string emptyName = bytesOf([](ByteWriter& w) {
        w.varint(1);
        w.shortText("");
        w.varint(0);
    });
    struct Case {
        const char* what;
        std::string bytes;
        const char* problem;   // part of the reason
    };
    // The first six cases damage or replace the whole file. From "level 0" on, each is sealed
    // properly and wrong only inside. In "tape cut short" the 8 bytes kept are exactly the frame
    // part, so the count of steps is missing.
    const Case kCases[] = {
        {"empty", "", "too short"},
        {"header only", good.substr(0, 20), "length mismatch"},
        {"bad magic", badMagic, "not a replay file"},
        {"a vehicles file", game::encodeVehiclesFile({}), "not a replay file"},
        {"newer format", newer, "version 2"},
        {"a byte more", longer, "length mismatch"},
        {"level 0", level0.bytes(tape(5)), "level 0"},
        {"no outcome", playing.bytes(tape(5)), "outcome 0"},
        {"no physics step", nanStep.bytes(tape(5)), "physics step"},
        {"negative run time", longRun.bytes(tape(5)), "a run of"},
        {"endless frame", payload.bytes(nanFrame), "frame length of inf"},
        {"frame length unknown", payload.bytes(frameIndex), "frame length 1 of 1"},
        {"too many frames", payload.bytes(hugeRun), "more than"},
        {"gas over full", payload.bytes(tape(5, gasOver)), "out of range"},
        {"steer past full lock", payload.bytes(tape(5, steerUnder)), "out of range"},
        {"a number spelt long", payload.bytes(tape(5, overlong)), "malformed number"},
        {"press after the end", payload.bytes(tape(5, std::string(1, '\0'), pressLate)), "after the last frame"},
        {"press of no button", payload.bytes(tape(5, std::string(1, '\0'), pressUnknown)), "button 0 of 0"},
        {"nameless button", payload.bytes(tape(5, std::string(1, '\0'), emptyName)), "button name of 0"},
        {"trailing bytes", payload.bytes(tape(5) + "junk"), "unexpected bytes"},
        {"tape cut short", payload.bytes(tape(5).substr(0, 8)), "truncated at byte"},
    };
    for (const Case& c : kCases) {
        Replay out;
        // A value left over from before the call, which a refusal has to clear for the comparison
        // with an empty replay to hold.
        out.level = 99;
        std::string problem;
        EXPECT_FALSE(game::decodeReplayFile(c.bytes, out, problem)) << c.what;
        EXPECT_EQ(out, Replay{}) << c.what;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
    }
    Replay fine;
    std::string problem;
    // The control for the table: the same payload and tape without a fault must be accepted, or
    // the refusals above would prove nothing.
    EXPECT_TRUE(game::decodeReplayFile(payload.bytes(tape(5)), fine, problem)) << problem;
}

TEST(ReplayFileTest, EveryTruncationAndEveryFlippedBitIsRefused) {
    std::string good = game::encodeReplayFile(sampleReplay());
    // Skips the 20 byte envelope, since sealReplayPayload writes a new one for each shortened
    // payload.
    std::string payload = good.substr(20);
    // Stops one short of the full size, as the whole file is valid.
    for (std::size_t n = 0; n < good.size(); ++n) {
        Replay out;
        std::string problem;
        EXPECT_FALSE(game::decodeReplayFile(std::string_view(good).substr(0, n), out, problem)) << n;
        EXPECT_FALSE(problem.empty()) << n;
    }
    // Cut short behind a correct envelope, past the checksum: the tape's own checks.
    for (std::size_t n = 0; n < payload.size(); ++n) {
        Replay out;
        std::string problem;
        EXPECT_FALSE(game::decodeReplayFile(game::sealReplayPayload(payload.substr(0, n)), out, problem)) << n;
    }
    // Covers the envelope too, so damage to the magic, version, length or checksum itself must
    // also be noticed.
    for (std::size_t bit = 0; bit < good.size() * 8; ++bit) {
        std::string damaged = good;
        // Bit 13, for example, is bit 5 of byte 1. The result of the XOR is an int, hence the cast
        // back.
        damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << (bit % 8)));
        Replay out;
        std::string problem;
        EXPECT_FALSE(game::decodeReplayFile(damaged, out, problem)) << "bit " << bit;
    }
}

}  // namespace
