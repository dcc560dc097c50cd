/*
 * Checks which moments of play show an ad and what starts the slow motion. The ad tests put a
 * facade into the scene, trigger an ad through the game manager and count the "second.show"
 * entries in the test network's log. The level tests run the manager's operations by name on a
 * freshly opened level. The slow motion test calls the trigger handlers by hand and reads the
 * engine's time scale.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/bootstrap.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/ads/ads_module.h"
#include "engine/ads/test_ad_network.h"
#include "game/ads/ads.h"
#include "game/ads/vela_ads.h"
#include "level_scene.h"
#include "game/play/show_motion.h"
#include "game/play/time_manager.h"

namespace {

// The ad moments of the level run through the real facade and the built-in test network,
// counted in the network's log.
int secondShows(engine::Engine& engine) {
    // The cast is to a reference, so it throws if another ad network is installed. The log is not
    // reset here: the count covers everything shown on this engine so far.
    const auto& entries = dynamic_cast<engine::TestAdNetwork&>(engine::adClients(engine)).log().entries();
    return static_cast<int>(std::count(entries.begin(), entries.end(), "second.show"));
}

// A facade kept across loads, as the menu flow leaves one for the level.
void keepFacade(engine::Engine& engine) {
    engine::Object& kept = engine.scene().createObject("Ads");
    auto& ads = kept.addComponent<game::Ads>();
    auto& vela = kept.addComponent<game::VelaAds>();
    // The facade reaches the second network through this pointer, so both components sit on the
    // one object that is kept.
    ads.vela = &vela;
    kept.keepAcrossLoads();
}

TEST(AdMomentsTest, WithoutAFacadeNothingHappens) {
    engine::Engine engine;
    engine.frame();
    game::GameManager::showInterstitial(engine);
    // An empty log also rules out a warning: a missing facade is a normal state.
    EXPECT_TRUE(engine.log().lines().empty());
}

TEST(AdMomentsTest, TheKeptFacadeShowsTheSecondNetworksAd) {
    engine::Engine engine;
    keepFacade(engine);
    engine.frame();
    // Two calls in a row must give two ads, so no minimum pause applies between them.
    game::GameManager::showInterstitial(engine);
    game::GameManager::showInterstitial(engine);
    EXPECT_EQ(secondShows(engine), 2);
}

class LevelAdsTest : public play_test::LevelScene {};

TEST_F(LevelAdsTest, PauseRestartAndNextShowAnAdHomeDoesNot) {
    struct Case {
        const char* op;
        int ads;
    };
    // Each operation gets a newly opened level, so its count starts from zero.
    for (auto [op, ads] : {Case{"Pause", 1}, Case{"Home", 0}, Case{"Restart", 1}, Case{"Next", 1}}) {
        open();
        keepFacade(*engine);
        frames(1);
        ASSERT_EQ(engine::callOp(gm(), op, {}), "");
        EXPECT_EQ(secondShows(*engine), ads) << op;
        // Closes the level by hand for the next pass. googletest calls TearDown once more after
        // the test, so it has to cope with a level already closed.
        LevelScene::TearDown();
    }
}

TEST(ShowMotionTest, OnlyACarStartsTheSlowMotion) {
    engine::Engine engine;
    auto& manager = engine.scene().createObject("Time").addComponent<game::TimeManager>();
    auto& zone = engine.scene().createObject("Zone").addComponent<game::ShowMotion>();
    zone.timeManager = &manager;
    engine::Object& car = engine.scene().createObject("Car 1");
    auto& body = car.addComponent<engine::BoxCollider>();
    engine.frame();
    // The same collider is used under both tags, so the tag alone decides the outcome.
    car.setTag("Player");
    zone.onTriggerEnter(body);
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1.0f);
    car.setTag("Car");
    zone.onTriggerEnter(body);
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0.05f);
    zone.onTriggerExit(body);
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0.05f) << "leaving does nothing";
}

}  // namespace
