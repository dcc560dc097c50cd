// GhostTrack: where the driven car was during a run, a pose every 0.1 s of level time, for
// the ghost of a level's best run. Kept beside the best run's replay as a sealed file
// (magic "CURBGST\x1A", version 1):
//
//   u16 level, u16 vehicle     the numbers played
//   varint pose count
//   per pose: position in millimetres and rotation (a unit quaternion in 1/32767 steps),
//             each of the seven numbers as a signed varint difference from the pose before
//
// Reading checks counts and values against the file's length and sane limits.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game {

struct GhostPose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
};

class GhostTrack {
public:
    static constexpr float kInterval = 0.1f;            // seconds of level time between poses
    static constexpr std::size_t kMaxPoses = 1u << 20;  // a day of driving

    int level = 1;
    int vehicle = 1;

    // The pose for level time `seconds`, taken when that time comes.
    void keep(float seconds, const GhostPose& pose);
    float nextTime() const { return static_cast<float>(poses_.size()) * kInterval; }
    // Between the two kept poses around `seconds`; the first before them, the last after.
    GhostPose at(float seconds) const;
    bool empty() const { return poses_.empty(); }
    const std::vector<GhostPose>& poses() const { return poses_; }

    std::string encode() const;
    static std::string sealPayload(std::string_view payload);
    // False with `problem` set when the bytes are not a good ghost file.
    static bool decode(std::string_view bytes, GhostTrack& out, std::string& problem);

private:
    std::vector<GhostPose> poses_;
};

}  // namespace game
