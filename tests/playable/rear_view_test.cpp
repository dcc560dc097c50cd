// The rear view of the real level scene: the panel comes up while the car driven is in
// reverse, its picture is drawn by that car's rear camera, and it goes when the car leaves
// reverse. Rendered offscreen, the panel shows the scene behind the car.
#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_view.h"
#include "engine/ui/button.h"
#include "engine/vehicle/car_controller.h"
#include "game/play/game_manager.h"

namespace {

constexpr glm::ivec2 kSize{1280, 720};

class RearView : public ::testing::Test {
protected:
    static void SetUpTestSuite() { curbside::registerAllTypes(); }
    void open(int level, int vehicle) {
        engine::Launch launch;
        launch.dataDir = std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets";
        launch.saveDir = std::filesystem::temp_directory_path() / ("curbside-rear-view-" + std::to_string(::getpid()));
        launch.echoLog = false;
        launch.scene = "Game Play";
        launch.screen = kSize;
        std::filesystem::remove_all(launch.saveDir);
        std::string error;
        e = curbside::launchEngine(launch, error, [&](engine::Engine& en) {
            en.prefs().setInt("Level", level);
            en.prefs().setInt("Vehicle", vehicle);
        });
        ASSERT_TRUE(e) << error;
        gm = e->scene().findObjectOfType<game::GameManager>();
        car = gm->playerCarController.get();
        e->frame();
        e->find("HUD/Skip/Button")->getComponent<engine::Button>()->press();
        e->runFrames(4 * 60);   // past the start's timed hide of the rear view
    }
    void TearDown() override {
        if (e) std::filesystem::remove_all(e->options().saveDir);
    }
    bool panel() { return e->find("HUD/Rear View")->activeSelf(); }
    bool cameraOn(const std::string& vehicle) { return e->find(vehicle + "/Rear Camera")->activeSelf(); }
    void gear(engine::CarController& c, int g) {
        c.setDirection(g);
        e->runFrames(2);
    }

    std::unique_ptr<engine::Engine> e;
    game::GameManager* gm = nullptr;
    engine::CarController* car = nullptr;
};

TEST_F(RearView, ComesUpInReverseAndGoesInDrive) {
    open(1, 1);
    EXPECT_FALSE(panel());
    EXPECT_FALSE(cameraOn("Vehicle 1"));
    gear(*car, 1);
    EXPECT_TRUE(panel());
    EXPECT_TRUE(cameraOn("Vehicle 1"));
    EXPECT_NE(engine::Camera::active(*e), e->find("Vehicle 1/Rear Camera")->getComponent<engine::Camera>())
        << "the rear camera draws its picture, never the screen";
    gear(*car, 0);
    EXPECT_FALSE(panel());
    EXPECT_FALSE(cameraOn("Vehicle 1"));
}

TEST_F(RearView, FollowsTheCarTakenOver) {
    open(15, 1);
    car->transform().setPosition({0, 0.7f, 16});
    e->runFrames(3);
    e->find("HUD/Switch")->getComponent<engine::Button>()->press();
    e->runFrames(2);
    auto* other = e->find("Level 15/Second Car")->getComponent<engine::CarController>();
    gear(*car, 1);
    EXPECT_FALSE(panel()) << "the car left behind is in reverse, the one driven is not";
    gear(*other, 1);
    EXPECT_TRUE(panel());
    EXPECT_TRUE(cameraOn("Level 15/Second Car"));
    EXPECT_FALSE(cameraOn("Vehicle 1"));
}

// The panel's pixels: with its picture, the sky and the road behind; without (the camera
// off) a plain white image would be left there.
TEST_F(RearView, ThePanelShowsTheSceneBehindTheCar) {
    open(1, 2);
    std::string error;
    auto view = engine::OffscreenView::open(*e, kSize, error);
    if (!view) GTEST_SKIP() << "no offscreen GL context: " << error;
    gear(*car, 1);
    view->render(*e);
    engine::Pixels p = view->read();
    int sky = 0, road = 0, white = 0, total = 0;
    // The panel: 320x180 under the countdown, top centre (rows counted from the bottom).
    for (int y = 720 - 186 - 80; y < 720 - 186 + 80; ++y)
        for (int x = 640 - 150; x < 640 + 150; ++x) {
            const std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.size.x + x) * 4];
            glm::vec3 c = glm::vec3(px[0], px[1], px[2]) / 255.0f;
            ++total;
            sky += (c.r + c.g + c.b) / 3 > 0.6f && c.g < std::max(c.r, c.b) ? 1 : 0;   // light, and not grass
            road += c.r < 0.5f && std::abs(c.r - c.g) < 0.06f && std::abs(c.g - c.b) < 0.08f ? 1 : 0;
            white += c.r > 0.97f && c.g > 0.97f && c.b > 0.97f ? 1 : 0;
        }
    EXPECT_GT(sky, total / 20) << "sky above the road behind";
    EXPECT_GT(road, total / 5) << "the road the car came along";
    EXPECT_LT(white, total / 20);
}

}  // namespace
