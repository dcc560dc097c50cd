// A headless engine with physics and the vehicle package, flat ground and the fixture car.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/car_controller.h"
#include "engine/vehicle/vehicle_module.h"

namespace vehicle_test {

using namespace engine;

// Notes every trigger and collision notification: "<object> enter|exit|hit <other tag>".
class ContactNotes : public Behaviour {
public:
    static constexpr const char* kTypeName = "ContactNotes";
    // Not owned. It must be set before the first notification, because note() writes through it
    // unchecked; CarTest::notes() does this.
    std::vector<std::string>* lines = nullptr;
    void onTriggerEnter(Collider& other) override { note("enter " + other.tag()); }
    void onTriggerExit(Collider& other) override { note("exit " + other.tag()); }
    void onCollisionEnter(const Collision& c) override { note("hit " + c.gameObject->tag()); }
    static void reflect(Reflect<ContactNotes>&) {}

private:
    // The line starts with this object's name but ends with the other side's tag, as in "Zone
    // enter Car".
    void note(const std::string& what) { lines->push_back(object().name() + " " + what); }
};

// Adds a box in the object's local space; with trigger set it reports overlaps instead of
// blocking.
inline void addBox(Object& o, glm::vec3 size, glm::vec3 center = {}, bool trigger = false) {
    auto& b = o.addComponent<BoxCollider>();
    b.setSize(size);
    b.setCenter(center);
    b.isTrigger = trigger;
}

// The fixture car (tests/fixtures/driving_car.json): a 1200 kg body, nose and tail
// triggers, four wheels and a controller.
inline CarController& buildCar(Engine& engine, const std::string& name, glm::vec3 at) {
    // The name and position here override those of the prefab, so several cars can stand in one
    // scene.
    Json car = {{"prefab", "driving_car.json"}, {"name", name}, {"transform", {{"position", {at.x, at.y, at.z}}}}};
    std::vector<std::string> errors;
    Object* built = SceneLoader(engine, CURBSIDE_TEST_DIR "/fixtures").instantiate(car, engine.scene(), nullptr, errors);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return *built->getComponent<CarController>();
}

class CarTest : public ::testing::Test {
protected:
    CarTest() {
        // The types have to be registered before buildCar() runs, since the prefab names its
        // components by type.
        registerPhysicsTypes();
        registerVehicleTypes();
        installVehicle(engine);
        Object& ground = engine.scene().createObject("Ground");
        // The box is 1 m thick, so its top lies at y = 0; the car starts at 0.6 and drops onto its
        // wheels.
        ground.transform().setLocalPosition({0, -0.5f, 0});
        addBox(ground, {2000, 1, 2000});
        car = &buildCar(engine, "Car 1", {0, 0.6f, 0});
    }
    // The override stays in force over later frames until the next call, so one call is enough for
    // a whole stretch of driving.
    void drive(float gas, float brake = 0, float steer = 0) { engine.input().setDriveOverride(DriveAxes{gas, brake, steer}); }
    // Runs 60 frames for each second; adding 0.5 rounds to the nearest frame, so 0.5 s gives 30.
    void seconds(float s) { engine.runFrames(static_cast<int>(s * 60 + 0.5f)); }
    glm::vec3 where() const { return car->transform().position(); }
    ContactNotes& notes(Object& o) {
        auto& n = o.addComponent<ContactNotes>();
        n.lines = &lines;
        return n;
    }

    Engine engine;
    // Owned by the scene; set once in the constructor.
    CarController* car = nullptr;
    std::vector<std::string> lines;
};

}  // namespace vehicle_test
