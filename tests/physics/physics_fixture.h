// A headless engine with physics, and helpers that build small test worlds in code.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace physics_test {

using namespace engine;

// Writes every contact notification it hears as "<object> enter|exit|hit <other tag>".
class ContactLog : public Behaviour {
public:
    static constexpr const char* kTypeName = "ContactLog";
    // Not owned. It must be set before the first notification, as note() writes through it
    // unchecked; listen() does so.
    std::vector<std::string>* lines = nullptr;
    // Collisions are also kept whole, so that tests can look at collider, body and normal;
    // triggers leave only their line.
    std::vector<Collision> hits;

    void onTriggerEnter(Collider& other) override { note("enter", other.tag()); }
    void onTriggerExit(Collider& other) override { note("exit", other.tag()); }
    void onCollisionEnter(const Collision& c) override {
        hits.push_back(c);
        note("hit", c.gameObject->tag());
    }
    static void reflect(Reflect<ContactLog>&) {}

private:
    void note(const char* what, const std::string& tag) { lines->push_back(object().name() + " " + what + " " + tag); }
};

// GoogleTest builds a new fixture for each test, so every test starts with its own engine and an
// empty list of lines.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        registerPhysicsTypes();
        installPhysics(engine);
    }
    PhysicsSystem& physics() { return *engine.system<PhysicsSystem>(); }

    // The position is local: with a parent given it is an offset from that parent, not a place in
    // the world.
    Object& object(const std::string& name, glm::vec3 position, const std::string& tag = "Untagged",
                   Object* parent = nullptr) {
        Object& o = parent ? parent->addChild(name) : engine.scene().createObject(name);
        o.setTag(tag);
        o.transform().setLocalPosition(position);
        return o;
    }
    BoxCollider& box(Object& o, glm::vec3 size, bool trigger = false) {
        auto& b = o.addComponent<BoxCollider>();
        b.setSize(size);
        b.isTrigger = trigger;
        return b;
    }
    // A box 1 m thick centred at -0.5 has its top at y = 0, so a unit crate rests with its centre
    // at 0.5.
    Object& ground() {
        Object& g = object("Ground", {0, -0.5f, 0}, "Ground");
        box(g, {200, 1, 200});
        return g;
    }
    ContactLog& listen(Object& o) {
        auto& log = o.addComponent<ContactLog>();
        log.lines = &lines;
        return log;
    }
    // Counts in frames of 1/60 s. The cast cuts off the fraction, so the added half rounds to the
    // nearest frame: 0.1 s gives 6.5 and runs 6.
    void seconds(float s) { engine.runFrames(static_cast<int>(s * 60 + 0.5f)); }

    Engine engine;
    // Shared by every listener, so the order of notifications across objects can be checked too.
    std::vector<std::string> lines;
};

}  // namespace physics_test
