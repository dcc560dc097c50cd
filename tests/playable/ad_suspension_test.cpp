// A full-screen ad of the built-in test network over a level in play: the game behind it
// is suspended as a phone would suspend it, so the countdown, the car and every clock of
// the game hold until the ad is closed, and neither keys nor touches reach the level.
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "engine/ads/ads_module.h"
#include "engine/ads/test_ad_network.h"
#include "engine/ui/button.h"
#include "engine/vehicle/car_controller.h"
#include "game/ads/ads.h"
#include "game/ads/vela_ads.h"
#include "game/play/game_manager.h"

namespace {

// Starts the game at level 1 for each test and drives at full gas for one second, so that the
// countdown and the car are already moving when an ad comes up. The gas stays held afterwards,
// which is what lets a test show that the ad stops the car.
class AdSuspension : public ::testing::Test {
protected:
    static void SetUpTestSuite() { curbside::registerAllTypes(); }
    void SetUp() override {
        launch.dataDir = std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets";
        launch.saveDir = std::filesystem::temp_directory_path() / ("curbside-ad-suspension-" + std::to_string(::getpid()));
        launch.echoLog = false;
        launch.scene = "Game Play";
        // Clears what an earlier run may have left, so each test starts from an empty save folder;
        // the process id in its name keeps parallel runs apart.
        std::filesystem::remove_all(launch.saveDir);
        std::string error;
        e = curbside::launchEngine(launch, error, [](engine::Engine& en) { en.prefs().setInt("Level", 1); });
        ASSERT_TRUE(e) << error;
        gm = e->scene().findObjectOfType<game::GameManager>();
        car = gm->playerCarController.get();
        network = dynamic_cast<engine::TestAdNetwork*>(&engine::adClients(*e));
        ASSERT_TRUE(network);
        e->frame();
        e->find("HUD/Skip/Button")->getComponent<engine::Button>()->press();
        e->input().setDriveOverride(engine::DriveAxes{1, 0, 0});
        e->runFrames(60);
    }
    void TearDown() override { std::filesystem::remove_all(launch.saveDir); }
    // Goes through the game's own ad code, not straight to the network, and returns with the ad
    // up. It returns void because the ASSERT macros need that.
    void showAd() {
        game::VelaAds* vela = game::Ads::liveVela(*e);
        ASSERT_TRUE(vela);
        vela->ShowInterstitial();
        e->frame();   // the ad is up at the end of this frame; the game stops from the next
        ASSERT_TRUE(network->screen().showingFullScreen());
    }
    // Frames are counted at 60 a second and a fraction of a frame is dropped: 5.5 seconds runs 330
    // frames.
    void seconds(float s) { e->runFrames(static_cast<int>(s * 60)); }

    engine::Launch launch;
    std::unique_ptr<engine::Engine> e;
    game::GameManager* gm = nullptr;
    engine::CarController* car = nullptr;
    engine::TestAdNetwork* network = nullptr;
};

TEST_F(AdSuspension, AnAdShownForFiveSecondsHoldsTheCountdownAndTheCar) {
    showAd();
    float countdown = gm->time;
    // Both clocks are compared exactly later: even the one that ignores the time scale has to
    // stand still, which a mere pause by time scale would not give.
    double scaled = e->time().time, unscaled = e->time().unscaledTime;
    glm::vec3 at = car->transform().position();
    seconds(5);
    EXPECT_TRUE(network->screen().showingFullScreen());
    EXPECT_EQ(gm->time, countdown) << "the level's time";
    EXPECT_EQ(e->time().time, scaled);
    EXPECT_EQ(e->time().unscaledTime, unscaled);
    EXPECT_EQ(car->transform().position(), at) << "the gas held through the ad does not drive";
    network->screen().closeTopmost();
    e->frame();
    EXPECT_FALSE(network->screen().showingFullScreen());
    seconds(1);
    // A second of play should take about 1 off the countdown; 0.9 leaves some room for the frames
    // around the closing.
    EXPECT_LT(gm->time, countdown - 0.9f) << "the countdown goes on once the ad is closed";
    EXPECT_GT(glm::distance(car->transform().position(), at), 1.0f);
}

TEST_F(AdSuspension, KeysAndTouchesDuringTheAdDoNotReachTheLevel) {
    showAd();
    int gear = car->direction;
    // Press and release are queued in separate frames, so the key is seen held for a whole frame.
    e->input().queueKey("r", true);   // the desktop gear key
    e->frame();
    e->input().queueKey("r", false);
    e->frame();
    EXPECT_EQ(car->direction, gear);
    e->input().queuePointer(engine::PointerEvent{0, engine::PointerEvent::Phase::Down, {920, 90}});   // the gear button
    e->frame();
    e->input().queuePointer(engine::PointerEvent{0, engine::PointerEvent::Phase::Up, {920, 90}});
    e->frame();
    EXPECT_EQ(car->direction, gear);
}

TEST_F(AdSuspension, TheBackKeyClosesTheAdAndThePlayerGoesOn) {
    showAd();
    e->input().queueKey("escape", true);
    e->frame();
    e->frame();
    EXPECT_FALSE(network->screen().showingFullScreen());
    EXPECT_FALSE(e->suspended());
}

TEST_F(AdSuspension, AVideoPlaysToItsEndWhileTheGameWaits) {
    // Played directly on the network's screen, without the game's ad code. The frame after it
    // still belongs to the game, so the countdown is read only then.
    network->screen().playVideo("second.test", {});
    e->frame();
    float countdown = gm->time;
    // Runs half a second past the video's length, so the countdown should lose only that half
    // second; the 0.05 tolerance is three frames.
    seconds(static_cast<float>(engine::TestAdScreen::kVideoSeconds) + 0.5f);
    EXPECT_FALSE(network->screen().showingFullScreen()) << "the video's own clock runs on";
    EXPECT_NEAR(gm->time, countdown - 0.5f, 0.05f) << "held for the video, running for the half second after";
}

}  // namespace
