/*
 * Samples a car's poses at fixed times, blends between them, and packs them as differences of
 * whole numbers. keep() builds the list and at() looks up by time, with a pose's place in the list
 * standing for its time. encode() and decode() must agree on the order of the seven numbers,
 * position x, y, z then rotation x, y, z, w, and both start from zeros.
 */
#include "game/replay/ghost_track.h"

#include <array>
#include <cmath>

#include "game/garage/byte_reader.h"
#include "game/garage/byte_writer.h"
#include "game/garage/sealed_file.h"

namespace game {

namespace {
constexpr SealedKind kKind{{"CURBGST\x1A", 8}, 1, "a ghost file"};
constexpr float kMillimetres = 1000;
constexpr float kQuatSteps = 32767;
constexpr std::int64_t kFarthest = 1'000'000'000;   // millimetres from the origin: 1000 km
constexpr int kLargestNumber = 9999;

using Numbers = std::array<std::int64_t, 7>;

Numbers toNumbers(const GhostPose& pose) {
    Numbers n{};
    for (int i = 0; i < 3; ++i) n[i] = std::llround(pose.position[i] * kMillimetres);
    glm::quat q = pose.rotation;
    const float parts[] = {q.x, q.y, q.z, q.w};
    // Rounds to the nearest step: 0.5 becomes 16384.
    for (int i = 0; i < 4; ++i) n[3 + i] = std::lround(parts[i] * kQuatSteps);
    return n;
}

GhostPose fromNumbers(const Numbers& n) {
    GhostPose pose;
    for (int i = 0; i < 3; ++i) pose.position[i] = static_cast<float>(n[i]) / kMillimetres;
    // The constructor takes w first, while the numbers hold it last.
    glm::quat q(static_cast<float>(n[6]), static_cast<float>(n[3]), static_cast<float>(n[4]), static_cast<float>(n[5]));
    // Rounding leaves the length slightly off one. readPoses() has already refused four zeros,
    // which have no direction to normalize.
    pose.rotation = glm::normalize(q);
    return pose;
}

bool sane(const GhostPose& pose) {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(pose.position[i]) || std::abs(pose.position[i]) * kMillimetres > static_cast<float>(kFarthest))
            return false;
    float length = glm::length(pose.rotation);
    return std::isfinite(length) && length > 0.5f;
}

bool readPoses(ByteReader& in, std::vector<GhostPose>& out) {
    std::uint64_t count = 0;
    if (!in.varint(count)) return false;
    // A pose takes at least seven bytes, one per number, so 70 bytes left allow ten poses at most.
    // Checking this before reserve() keeps a bad count from claiming memory.
    if (count > GhostTrack::kMaxPoses || count > in.left() / 7) return in.fail(std::to_string(count) + " poses");
    Numbers n{};
    out.reserve(count);
    for (std::uint64_t p = 0; p < count; ++p) {
        for (int i = 0; i < 7; ++i) {
            std::int64_t delta = 0;
            if (!in.signedVarint(delta)) return false;
            std::int64_t limit = i < 3 ? kFarthest : static_cast<std::int64_t>(kQuatSteps);
            // Two values within the limit differ by at most twice the limit. Testing the
            // difference first keeps the sum from overflowing.
            if (delta < -2 * limit || delta > 2 * limit || std::abs(n[i] + delta) > limit)
                return in.fail("pose " + std::to_string(p) + " out of range");
            n[i] += delta;
        }
        if (n[3] == 0 && n[4] == 0 && n[5] == 0 && n[6] == 0) return in.fail("pose " + std::to_string(p) + " has no rotation");
        out.push_back(fromNumbers(n));
    }
    return true;
}
}  // namespace

void GhostTrack::keep(float seconds, const GhostPose& pose) {
    if (!sane(pose)) return;
    // One call fills every sample time it has reached. With three poses kept, a call at 0.55 s
    // adds the same pose for 0.3, 0.4 and 0.5 s, so place and time stay in step. Times passed
    // while poses failed sane() are filled by the next good one.
    while (seconds >= nextTime() && poses_.size() < kMaxPoses) {
        GhostPose kept = pose;
        // The same turn either way round: the one nearer the pose before keeps differences small.
        if (!poses_.empty() && glm::dot(poses_.back().rotation, kept.rotation) < 0) kept.rotation = -kept.rotation;
        poses_.push_back(kept);
    }
}

GhostPose GhostTrack::at(float seconds) const {
    if (poses_.empty()) return {};
    // A time that is not finite reads as the start.
    float index = std::isfinite(seconds) ? std::max(0.0f, seconds / kInterval) : 0.0f;
    std::size_t before = std::min(static_cast<std::size_t>(index), poses_.size() - 1);
    if (before + 1 >= poses_.size()) return poses_.back();
    // The fraction between neighbours: 1.24 s gives index 12.4, so 0.4 of the way from pose 12 to
    // pose 13.
    float t = index - static_cast<float>(before);
    const GhostPose& a = poses_[before];
    const GhostPose& b = poses_[before + 1];
    return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t)};
}

std::string GhostTrack::sealPayload(std::string_view payload) { return seal(kKind, payload); }

std::string GhostTrack::encode() const {
    ByteWriter w;
    w.u16(static_cast<std::uint16_t>(level));
    w.u16(static_cast<std::uint16_t>(vehicle));
    w.varint(poses_.size());
    Numbers last{};
    for (const GhostPose& pose : poses_) {
        Numbers n = toNumbers(pose);
        // The first pose is stored whole, as its difference from zeros. An x of 1.5 m and then
        // 1.62 m is written as 1500 and 120.
        for (int i = 0; i < 7; ++i) w.signedVarint(n[i] - last[i]);
        last = n;
    }
    return sealPayload(w.take());
}

bool GhostTrack::decode(std::string_view bytes, GhostTrack& out, std::string& problem) {
    out = GhostTrack{};
    problem.clear();
    std::string_view payload;
    if (!unseal(kKind, bytes, payload, problem)) return false;
    ByteReader in(payload, kSealedHeaderSize, problem);
    std::uint16_t level = 0, vehicle = 0;
    bool good = in.number(level) && in.number(vehicle);
    if (good && (level < 1 || level > kLargestNumber || vehicle < 1 || vehicle > kLargestNumber))
        good = in.fail("level " + std::to_string(level) + ", vehicle " + std::to_string(vehicle));
    good = good && readPoses(in, out.poses_);
    if (good && in.left() != 0) good = in.fail(std::to_string(in.left()) + " unexpected bytes after the poses");
    // A failure partway may have left poses in the track, so it is reset and the caller gets no
    // half-read run.
    if (!good) {
        out = GhostTrack{};
        return false;
    }
    out.level = level;
    out.vehicle = vehicle;
    return true;
}

}  // namespace game
