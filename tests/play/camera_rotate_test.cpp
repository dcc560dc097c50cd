/*
 * Tests a camera that circles a target and the damping function for smooth movement. The fixture
 * places a camera and a target; a test hands over the target when it wants the camera to move. The
 * orbit position is checked by itself as pure arithmetic, then as the result of many frames, where
 * smoothing makes the camera trail the computed point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "game/play/camera_rotate.h"
#include "game/play/smooth_damp.h"

namespace {

class CameraRotateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Object& cam = engine.scene().createObject("Camera");
        cam.transform().setPosition({3, 4, 5});
        rig = &cam.addComponent<game::CameraRotate>();
        target = &engine.scene().createObject("Target");
        target->transform().setPosition({10, 0, -2});
    }
    engine::Engine engine;
    game::CameraRotate* rig = nullptr;
    engine::Object* target = nullptr;
};

TEST_F(CameraRotateTest, WithoutTargetTheCameraStays) {
    engine.runFrames(30);
    EXPECT_EQ(rig->transform().position(), glm::vec3(3, 4, 5));
    EXPECT_FLOAT_EQ(rig->rotX, 0.0f);
}

// The offset is the vector (0, 0, -distance) turned by the pitch and then by the yaw. Pitch 90
// puts the camera straight above; 35 and 30 degrees at distance 20 give about (-8.19, 11.47,
// -14.19).
TEST_F(CameraRotateTest, OrbitFormulaPitchThenYaw) {
    rig->TargetLookAt = target;
    struct Case {
        float pitch, yaw, distance;
        glm::vec3 offset;
    };
    const Case cases[] = {{0, 0, 20, {0, 0, -20}},
                          {0, 90, 20, {-20, 0, 0}},
                          {90, 0, 10, {0, 10, 0}},
                          {35, 30, 20, {-20 * std::cos(glm::radians(35.f)) * 0.5f, 20 * std::sin(glm::radians(35.f)),
                                        -20 * std::cos(glm::radians(35.f)) * std::cos(glm::radians(30.f))}}};
    for (const auto& c : cases) {
        glm::vec3 got = rig->CalculatePosition(c.pitch, c.yaw, c.distance) - target->transform().position();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.offset[i], 1e-4) << c.pitch << "/" << c.yaw << " axis " << i;
    }
}

TEST_F(CameraRotateTest, GlidesInFromTheOriginThenCirclesLookingAtTheTarget) {
    rig->TargetLookAt = target;
    engine.frame();
    glm::vec3 first = rig->transform().position();
    // The camera was placed at (3, 4, 5), but the glide does not begin there.
    EXPECT_LT(glm::length(first), glm::length(rig->desiredPosition)) << "starts its glide at the origin";
    engine.runFrames(269);   // 4.5 s in all: one full turn at 80 degrees a second
    EXPECT_NEAR(rig->rotX, 360.0f, 0.01f);
    glm::vec3 offset = rig->transform().position() - target->transform().position();
    // The tolerance allows for the smoothed position lagging behind a point that keeps moving. The
    // height 11.47 is 20 * sin(35 degrees).
    EXPECT_NEAR(glm::length(offset), 20.0f, 0.6f);
    EXPECT_NEAR(offset.y, 11.47f, 0.3f);
    glm::vec3 facing = rig->transform().forward();
    // The product of two unit vectors: above 0.999 the view is within about 2.6 degrees of the
    // target.
    EXPECT_GT(glm::dot(facing, -glm::normalize(offset)), 0.999f);
}

TEST(SmoothDampTest, ApproachesWithoutOvershootAndHoldsWhilePaused) {
    float velocity = 0;
    float x = 0;
    for (int i = 0; i < 600; ++i) {
        // The velocity is updated by each call and must be handed to the next one. 600 steps make
        // 10 s, a hundred times the smoothing time.
        x = game::smoothDamp(x, 10, velocity, 0.1f, 1 / 60.0f);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10.0f, 1e-3);
    velocity = 3;
    // With a step of zero, position and velocity must come back untouched; dividing by the step
    // would spoil both.
    EXPECT_EQ(game::smoothDamp(4, 10, velocity, 0.1f, 0), 4.0f);
    EXPECT_EQ(velocity, 3.0f);
}

}  // namespace
