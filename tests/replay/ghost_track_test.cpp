// The ghost's track: poses kept every 0.1 s of level time, read back within a millimetre,
// followed smoothly in between; a damaged file is refused with its reason.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/garage/byte_writer.h"
#include "game/replay/ghost_track.h"

namespace {

using game::GhostPose;
using game::GhostTrack;

// Drives a made-up five second run into a track, then checks sampling between poses, the trip
// through encode and decode, and the refusal of bad files. The run is plain arithmetic on time, so
// the pose expected at any moment can be worked out by hand. The damaged files are either a good
// file altered from outside or a hand-written payload sealed afresh, which gets past the envelope
// checks to those on the poses.
GhostPose pose(float x, float z, float yawDegrees) {
    return {{x, 0.5f, z}, glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0))};
}

GhostTrack drive() {
    GhostTrack track;
    track.level = 7;
    track.vehicle = 2;
    // Frames of 1/60 s: a pose is kept once each 0.1 s has come, and turns past a half turn
    // on the way.
    for (int frame = 0; frame <= 300; ++frame) {
        // Time comes from the frame number instead of a running sum, so rounding errors do not
        // build up over the 301 frames.
        float t = frame / 60.0f;
        track.keep(t, pose(3 * t, -250 + 40 * t, 70 * t));
    }
    return track;
}

TEST(GhostTrackTest, PosesAreKeptEveryTenthOfASecondAndFollowedInBetween) {
    GhostTrack track = drive();
    // Five seconds at ten poses a second, plus the one at time 0.
    EXPECT_EQ(track.poses().size(), 51u);
    GhostPose mid = track.at(1.25f);
    // At 1.25 s the formulas give x = 3 * 1.25 = 3.75, z = -250 + 50 = -200 and a yaw of 87.5
    // degrees. A pose may be kept up to a frame late, so each tolerance is worth about 0.02 s of
    // motion, a little over one frame.
    EXPECT_NEAR(mid.position.x, 3.75f, 0.06f);
    EXPECT_NEAR(mid.position.z, -200.0f, 0.8f);
    EXPECT_NEAR(glm::degrees(glm::angle(mid.rotation)), 87.5f, 1.5f);
    EXPECT_EQ(track.at(-3).position, track.poses().front().position);
    EXPECT_EQ(track.at(99).position, track.poses().back().position) << "the run's end stays where it ended";
}

TEST(GhostTrackTest, AWrittenTrackReadsBackWithinAMillimetre) {
    GhostTrack written = drive();
    GhostTrack read;
    std::string problem;
    ASSERT_TRUE(GhostTrack::decode(written.encode(), read, problem)) << problem;
    EXPECT_EQ(read.level, 7);
    EXPECT_EQ(read.vehicle, 2);
    ASSERT_EQ(read.poses().size(), written.poses().size());
    for (std::size_t i = 0; i < read.poses().size(); ++i) {
        EXPECT_LT(glm::length(read.poses()[i].position - written.poses()[i].position), 0.001f) << i;
        // A quaternion and its negative are the same turn, hence the absolute value. The limit of
        // 0.99999 allows about half a degree between the two.
        EXPECT_GT(std::abs(glm::dot(read.poses()[i].rotation, written.poses()[i].rotation)), 0.99999f) << i;
    }
}

TEST(GhostTrackTest, DamagedFilesAreRefusedWithTheReason) {
    std::string good = drive().encode();
    std::string flipped = good;
    // The third byte from the end lies in the payload, so the length still fits and only the
    // checksum can tell.
    flipped[good.size() - 3] ^= 0x04;
    game::ByteWriter noTurn;
    noTurn.u16(1);
    noTurn.u16(1);
    noTurn.varint(1);
    // Three position numbers and four of rotation, all zero: a quaternion of length zero describes
    // no turn.
    for (int i = 0; i < 7; ++i) noTurn.signedVarint(0);
    game::ByteWriter farAway;
    farAway.u16(1);
    farAway.u16(1);
    farAway.varint(1);
    farAway.signedVarint(2'000'000'000);
    // The last number is not zero, so the rotation passes and only the position is at fault.
    for (int i = 0; i < 6; ++i) farAway.signedVarint(i == 5 ? 32767 : 0);
    struct Case {
        const char* what;
        std::string bytes;
        const char* problem;
    };
    // The last case drops the 20 bytes of header and the final 10 of the payload, then seals the
    // rest, so the poses run out under a matching length and checksum.
    const Case kCases[] = {
        {"cut short", good.substr(0, good.size() - 1), "length mismatch"},
        {"a bit flipped", flipped, "checksum mismatch"},
        {"a replay", std::string("CURBRPL\x1A", 8) + good.substr(8), "not a ghost file"},
        {"a pose with no turn", GhostTrack::sealPayload(noTurn.take()), "has no rotation"},
        {"a pose far away", GhostTrack::sealPayload(farAway.take()), "out of range"},
        {"cut inside the poses", GhostTrack::sealPayload(good.substr(20, good.size() - 30)), "truncated at byte"},
    };
    for (const Case& c : kCases) {
        GhostTrack out;
        std::string problem;
        EXPECT_FALSE(GhostTrack::decode(c.bytes, out, problem)) << c.what;
        // A refusal must not hand out the poses read before the fault was found.
        EXPECT_TRUE(out.empty()) << c.what;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
    }
}

}  // namespace
