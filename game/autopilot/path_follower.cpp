#include "game/autopilot/path_follower.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float kKmh = 3.6f;
constexpr float kPassRadius = 1.5f;     // m: close enough to a point on the way
constexpr float kArriveSlack = 0.05f;   // m short of a leg's end that counts as there
constexpr float kStandstill = 0.4f;     // km/h
constexpr float kCreep = 3.5f;          // km/h for the last metre
constexpr float kComfortBrake = 1.2f;   // m/s^2 planned when slowing for a leg's end
constexpr float kMinLookahead = 2.5f;   // m
constexpr float kMaxLookahead = 7.0f;

glm::vec2 flat(const glm::vec3& v) { return {v.x, v.z}; }

glm::vec2 unitOr(glm::vec2 v, glm::vec2 fallback) {
    float len = glm::length(v);
    return len > 1e-4f ? v / len : fallback;
}
}  // namespace

bool PathFollower::legEnd(std::size_t i) const {
    return i + 1 >= points_.size() || points_[i + 1].reverse != points_[i].reverse || points_[i].wait > 0 ||
           !points_[i].press.empty();
}

glm::vec3 PathFollower::from(std::size_t i) const { return i == legStart_ ? start_ : points_[i - 1].position; }

// The point `lookahead` metres further along the current leg from the car's place on
// it; past the leg's end it runs on straight, so the car enters a bay square.
glm::vec2 PathFollower::carrot(const CarState& car, float lookahead) const {
    std::size_t i = next_;
    glm::vec2 a = flat(from(i)), b = flat(points_[i].position);
    glm::vec2 dir = unitOr(b - a, flat(car.forward));
    float along = std::clamp(glm::dot(flat(car.position) - a, dir), 0.0f, glm::length(b - a));
    glm::vec2 at = a + dir * along;
    float left = lookahead;
    while (true) {
        float toEnd = glm::length(b - at);
        if (left <= toEnd) return at + dir * left;
        left -= toEnd;
        at = b;
        if (legEnd(i)) return b + dir * left;
        ++i;
        a = b;
        b = flat(points_[i].position);
        dir = unitOr(b - a, dir);
    }
}

glm::vec3 PathFollower::reference(const CarState& car) const {
    const PathPoint& goal = points_[next_];
    if (!goal.byEnd) return car.position;
    return goal.reverse ? car.tail : car.nose;
}

float PathFollower::distanceToLegEnd(const CarState& car) const {
    std::size_t i = next_;
    glm::vec2 a = flat(from(i)), b = flat(points_[i].position);
    glm::vec2 dir = unitOr(b - a, flat(car.forward));
    float d = glm::dot(b - flat(reference(car)), dir);
    for (; !legEnd(i); ++i) d += glm::length(flat(points_[i + 1].position) - flat(points_[i].position));
    return d;
}

// Points on the way are passed by coming near or by crossing the line through them
// square to the path; a leg's end only by reaching that line.
void PathFollower::advance(const CarState& car) {
    while (!finished() && !stopping_) {
        glm::vec2 a = flat(from(next_)), b = flat(points_[next_].position);
        glm::vec2 dir = unitOr(b - a, flat(car.forward));
        float beyond = glm::dot(flat(reference(car)) - b, dir);
        if (legEnd(next_)) {
            if (beyond < -kArriveSlack) return;
            stopping_ = true;
            return;
        }
        if (beyond < 0 && glm::length(flat(reference(car)) - b) > kPassRadius) return;
        ++next_;
    }
}

DriveCommand PathFollower::hold(int gear) const { return {0, 1, 0, gear}; }

float PathFollower::steerTo(const CarState& car, glm::vec2 aim, bool reverse) const {
    glm::vec2 fwd = unitOr(flat(car.forward), {0, 1});
    glm::vec2 right{fwd.y, -fwd.x};   // +Z forward, +X right (left-handed, seen from above)
    glm::vec2 to = aim - flat(car.position);
    float ahead = glm::dot(to, fwd) * (reverse ? -1.0f : 1.0f);
    float alpha = std::atan2(glm::dot(to, right), ahead);
    float dist = std::max(glm::length(to), 0.5f);
    float delta = std::atan(2 * car.wheelbase * std::sin(alpha) / dist);
    float lock = glm::radians(std::max(car.maxSteerAngle, 1.0f));
    return std::clamp(delta / lock, -1.0f, 1.0f);
}

DriveCommand PathFollower::step(const CarState& car) {
    if (!started_) {
        start_ = car.position;
        started_ = true;
    }
    advance(car);
    if (finished()) return hold(car.gear);
    const PathPoint& goal = points_[next_];
    int gear = goal.reverse ? 1 : 0;
    if (stopping_ || car.gear != gear) {
        if (std::abs(car.speed) > kStandstill) return hold(car.gear);
        if (stopping_) {
            DriveCommand stand = hold(car.gear);
            if (!pressed_ && !goal.press.empty()) stand.press = &goal.press;
            pressed_ = true;
            waited_ += car.dt;
            if (waited_ < goal.wait) return stand;
            waited_ = 0;
            pressed_ = false;
            stopping_ = false;
            legStart_ = ++next_;
            start_ = car.position;
            return finished() ? hold(car.gear) : hold(points_[next_].reverse ? 1 : 0);
        }
        return hold(gear);
    }
    float along = goal.reverse ? -car.speed : car.speed;   // km/h the way we want to go
    float lookahead = std::clamp(kMinLookahead + 0.4f * std::abs(along) / kKmh, kMinLookahead, kMaxLookahead);
    DriveCommand cmd{0, 0, steerTo(car, carrot(car, lookahead), goal.reverse), gear};
    float toEnd = std::max(0.0f, distanceToLegEnd(car));
    float target = std::min(goal.speed, kCreep + kKmh * std::sqrt(2 * kComfortBrake * toEnd));
    float error = target - along;
    if (along < -1.0f) cmd.brake = 1;   // rolling the wrong way
    else if (error > 0) cmd.gas = std::clamp(0.15f + 0.08f * error, 0.0f, 1.0f);
    else if (error < -2.0f) cmd.brake = std::clamp(-0.08f * error, 0.0f, 1.0f);
    return cmd;
}

}  // namespace game
