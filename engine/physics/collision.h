// Collision: what a behaviour learns when one of its object's bodies starts touching
// another: the other object, its collider and its body, and where they touched. A begin
// comes once for each pair of solid colliders that starts touching, so a body made of
// several colliders may hear of one bump more than once.
#pragma once
#include <glm/glm.hpp>

namespace engine {

class Object;
class Collider;
class Rigidbody;

struct Collision {
    Object* gameObject = nullptr;    // the other body's object (the collider's when it has no body)
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other body; null for static scenery
    glm::vec3 point{0};              // a contact point, world space
    glm::vec3 normal{0};             // from the other side toward this one
    glm::vec3 relativeVelocity{0};   // this side's velocity minus the other's
};

}  // namespace engine
