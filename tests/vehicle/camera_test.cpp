/*
 * Checks where the two cameras stand relative to the fixture car after simulated time. The chase
 * camera eases towards its place, so those checks wait some seconds and allow a tolerance, while
 * the circling camera must be at its exact distance in every frame. Drag input is checked on the
 * yaw directly, without running frames.
 */
#include "car_fixture.h"
#include "engine/vehicle/car_camera.h"
#include "engine/vehicle/orbit_camera.h"

namespace vehicle_test {
namespace {

TEST_F(CarTest, CarCameraChasesFromBehindAndOrbitsOnDrag) {
    auto& camera = engine.scene().createObject("Car Camera").addComponent<CarCamera>();
    camera.setTarget(car);
    seconds(1);
    glm::vec3 offset = camera.transform().position() - where();
    EXPECT_NEAR(offset.z, -camera.distance, 0.2f) << "behind";
    EXPECT_NEAR(offset.y, camera.height, 0.2f) << "above";
    EXPECT_GT(glm::dot(camera.transform().forward(), glm::normalize(where() - camera.transform().position())), 0.98f);

    // The car's forward turns from +Z to +X, so behind it is now -X.
    car->transform().setEulerAngles({0, 90, 0});   // turned to face +X
    seconds(3);
    offset = camera.transform().position() - where();
    EXPECT_NEAR(offset.x, -camera.distance, 0.3f) << "swings round behind it";

    // The 90 degrees rest on an orbitSpeed of 0.3; added to the car's own 90 they bring the camera
    // round to +Z.
    camera.orbit(300, 0);   // 90 degrees round
    seconds(3);
    offset = camera.transform().position() - where();
    EXPECT_NEAR(offset.z, camera.distance, 0.3f);
}

TEST_F(CarTest, DragPositionsOrbitByTheirMoves) {
    auto& camera = engine.scene().createObject("Car Camera").addComponent<CarCamera>();
    camera.beginOrbit(600, 400);
    camera.orbitTo(700, 400);
    EXPECT_NEAR(camera.orbitYaw, 100 * camera.orbitSpeed, 1e-4f);
    camera.orbitTo(700, 400);
    EXPECT_NEAR(camera.orbitYaw, 100 * camera.orbitSpeed, 1e-4f) << "no move, no turn";
    camera.beginOrbit(100, 100);   // a new press starts from where it lands
    // Measured from the new press this is -10, leaving 100 - 10 = 90; from the old position it
    // would be -610.
    camera.orbitTo(90, 100);
    EXPECT_NEAR(camera.orbitYaw, 90 * camera.orbitSpeed, 1e-4f);
}

TEST_F(CarTest, OrbitCameraCirclesItsTargetAtItsDistance) {
    auto& orbit = engine.scene().createObject("Orbit Camera").addComponent<OrbitCamera>();
    orbit.distance = 5;
    engine.frame();   // no target: stays
    EXPECT_EQ(orbit.transform().position(), glm::vec3(0));
    orbit.setTarget(&car->object());
    glm::vec3 first{};
    for (int i = 0; i < 60; ++i) {
        engine.frame();
        // Taken after the first frame, because the jump from the origin to the orbit would
        // otherwise count as moving round.
        if (i == 0) first = orbit.transform().position();
        EXPECT_NEAR(glm::distance(orbit.transform().position(), where()), 5, 1e-3f);
    }
    EXPECT_GT(glm::distance(first, orbit.transform().position()), 0.5f) << "it moves round";
    EXPECT_GT(orbit.transform().position().y, where().y) << "from above";
}

}  // namespace
}  // namespace vehicle_test
