// Collider: the shape part of a physics object. On an object (or below one) with a
// Rigidbody it is part of that body; otherwise it is static scenery. A trigger collider
// does not push anything: it reports enter and exit of other colliders instead.
#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/change_watch_list.h"
#include "engine/core/component.h"

namespace engine {

class Rigidbody;

// A collider's shape in its object's local space, before the object's scale.
struct ShapeDesc {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    glm::vec3 center{0};
    glm::vec3 size{1};   // box: edge lengths; sphere: x is the radius
    bool operator==(const ShapeDesc&) const = default;
};

class Collider : public Behaviour {
public:
    static constexpr const char* kTypeName = "Collider";
    Collider();

    bool isTrigger = false;

    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& center);
    virtual ShapeDesc shape() const = 0;
    // Told on every change of the shape's fields (not of the transform: see Transform).
    ChangeWatchList& shapeWatches() { return shapeWatches_; }
    Rigidbody* attachedRigidbody() const;   // the body this collider is part of, if any
    std::uint64_t physicsId() const { return id_; }   // unique for the process, never reused

    void onEnable() override;
    void onDisable() override;
    // Shapes only: no kind of collider acts in frames.
    void start() final {}
    void update() final {}
    void lateUpdate() final {}
    bool actsInFrames() const final { return false; }

    static void reflect(Reflect<Collider>& r);

protected:
    void shapeChanged() const { shapeWatches_.notify(); }

private:
    glm::vec3 center_{0};
    std::uint64_t id_;
    ChangeWatchList shapeWatches_;
};

}  // namespace engine
