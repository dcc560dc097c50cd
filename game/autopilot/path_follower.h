// PathFollower: turns a solution path and the car's state into driving input, as a
// careful driver would: pure pursuit along the path, slowing for the end of each leg,
// stopping before a change of direction or a wait (a lift, a turntable), then crawling
// the last metre into the bay.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace game {

struct PathPoint {
    glm::vec3 position{0};
    bool reverse = false;
    float speed = 15;   // km/h
    float wait = 0;     // seconds to stand here before going on
    std::string press;  // a button to press once standing here (a lift's), by object path
    bool byEnd = false; // the car's leading end (nose, or tail backing up) stops here, not its centre
};

struct CarState {
    glm::vec3 position{0};
    glm::vec3 nose{0};        // the front and rear ends, where the bay looks for them
    glm::vec3 tail{0};
    glm::vec3 forward{0, 0, 1};
    float speed = 0;          // km/h along the nose, negative backing up
    int gear = 0;             // 0 drive, 1 reverse
    float maxSteerAngle = 35; // degrees
    float wheelbase = 2.7f;   // metres
    float dt = 0;             // seconds since the last step
};

struct DriveCommand {
    float gas = 0;
    float brake = 0;
    float steer = 0;   // -1..1
    int gear = 0;
    const std::string* press = nullptr;   // a button to press now, once
};

class PathFollower {
public:
    explicit PathFollower(std::vector<PathPoint> points) : points_(std::move(points)) {}

    DriveCommand step(const CarState& car);
    bool finished() const { return next_ >= points_.size(); }
    std::size_t target() const { return next_; }   // index of the point driven to

private:
    bool legEnd(std::size_t i) const;
    glm::vec3 from(std::size_t i) const;   // where the segment to point i starts
    glm::vec2 carrot(const CarState& car, float lookahead) const;
    float distanceToLegEnd(const CarState& car) const;
    glm::vec3 reference(const CarState& car) const;   // the car's point the target is reached by
    void advance(const CarState& car);
    DriveCommand hold(int gear) const;
    float steerTo(const CarState& car, glm::vec2 aim, bool reverse) const;

    std::vector<PathPoint> points_;
    std::size_t next_ = 0;
    glm::vec3 start_{0};      // where the current leg began (the car then: after a take-over, the other car)
    std::size_t legStart_ = 0;
    bool started_ = false;
    bool stopping_ = false;   // at a leg's end: braking to a stand before the next leg
    float waited_ = 0;        // seconds stood at the leg's end
    bool pressed_ = false;    // the leg end's button was asked for
};

}  // namespace game
