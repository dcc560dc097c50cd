#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "game/play/ad_facade.h"
#include "level_scene.h"
#include "game/play/show_motion.h"
#include "game/play/time_manager.h"

namespace {

// Stand-ins under the facade's registered names: the level knows the facade only by them.
class FakeVela : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "VelaAds";
    int shown = 0;
    void ShowInterstitial() { ++shown; }
    static void reflect(engine::Reflect<FakeVela>& r) { r.op("ShowInterstitial", &FakeVela::ShowInterstitial); }
};

class FakeAds : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Ads";
    engine::ComponentRef<FakeVela> vela;
    static void reflect(engine::Reflect<FakeAds>& r) { r.field("vela", &FakeAds::vela); }
};

class AdFacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::registry().add<FakeVela>();
        engine::registry().add<FakeAds>();
    }
    void TearDown() override { curbside::registerAllTypes(); }   // the real facade's names back
    engine::Engine engine;
};

TEST_F(AdFacadeTest, WithoutAFacadeNothingHappens) {
    game::showVelaInterstitial(engine);
    engine.scene().createObject("Ads").addComponent<FakeAds>();   // a facade without its second network
    game::showVelaInterstitial(engine);
    EXPECT_TRUE(engine.log().lines().empty());
}

TEST_F(AdFacadeTest, TheKeptFacadeShowsTheSecondNetworksAd) {
    engine::Object& kept = engine.scene().createObject("Ads");
    auto& vela = kept.addComponent<FakeVela>();
    kept.addComponent<FakeAds>().vela = &vela;
    kept.keepAcrossLoads();
    engine.frame();
    game::showVelaInterstitial(engine);
    game::showVelaInterstitial(engine);
    EXPECT_EQ(vela.shown, 2);
}

class LevelAdsTest : public play_test::LevelScene {
protected:
    void SetUp() override {
        engine::registry().add<FakeVela>();
        engine::registry().add<FakeAds>();
    }
    void TearDown() override {
        LevelScene::TearDown();
        curbside::registerAllTypes();
    }
    // A facade kept across loads, as the menu flow leaves one for the level.
    FakeVela& facade() {
        engine::Object& kept = engine->scene().createObject("Ads");
        auto& vela = kept.addComponent<FakeVela>();
        kept.addComponent<FakeAds>().vela = &vela;
        kept.keepAcrossLoads();
        return vela;
    }
};

TEST_F(LevelAdsTest, PauseRestartAndNextShowAnAdHomeDoesNot) {
    struct Case {
        const char* op;
        int ads;
    };
    for (auto [op, ads] : {Case{"Pause", 1}, Case{"Home", 0}, Case{"Restart", 1}, Case{"Next", 1}}) {
        open();
        FakeVela& vela = facade();
        frames(1);
        ASSERT_EQ(engine::callOp(gm(), op, {}), "");
        EXPECT_EQ(vela.shown, ads) << op;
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
