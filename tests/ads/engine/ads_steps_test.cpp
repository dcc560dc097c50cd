// The scenario kinds "ads" and "adLog", and the manual-testing setting.
#include "engine/ads/ads_steps.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "test_network.h"

namespace {
using namespace engine;

// Resolves each reference to null and runs a deferred fix on the spot, so a step can be run
// without a scene being loaded.
class NoRefs : public FieldContext {
public:
    Object* resolveObject(std::string_view, Object*, std::string&) override { return nullptr; }
    void defer(std::function<void()> fix) override { fix(); }
};

// Each helper runs one JSON step against the fixture's engine and returns its problem text, where
// empty means the step passed.
class AdsStepsTest : public ::testing::Test, protected ads_testing::NetworkFixture {
protected:
    std::string step(const char* json) { return adsStep(Json::parse(json), engine, refs); }
    std::string expect(const char* json) { return adLogExpectation(Json::parse(json), engine, refs); }
    NoRefs refs;
};

TEST_F(AdsStepsTest, AdsStepSetsTheFillAndClosesTheAdOnTop) {
    EXPECT_EQ(step(R"({"ads": {"first.interstitial": "fail", "latency": 1}})"), "");
    EXPECT_EQ(network.fill().load("first.interstitial"), LoadFill::Fail);
    EXPECT_DOUBLE_EQ(network.fill().latency(), 1);
    // Closing with no ad open is a problem in the scenario, not a step that quietly does nothing.
    EXPECT_EQ(step(R"({"ads": {"close": true}})"), "a full-screen ad on screen to close, got none");
    network.second().initialize("game", true);
    network.second().show();
    EXPECT_EQ(step(R"({"ads": {"close": true}})"), "");
    // The close step only queues the result; the log entry is written in the next frame, so
    // counting before it would find none.
    engine.frame();
    EXPECT_EQ(network.log().count("second.result.default.finished"), 1);
    EXPECT_NE(step(R"({"ads": {"first.banner": "sometimes"}})"), "");
    EXPECT_EQ(step(R"({"ads": "fail"})"), "an object of ad kind -> behaviour, got a string");
}

// A list must equal the whole log, so leaving out the last second.show fails. A single string with
// a count needs exactly that many entries, and a count of 0 asserts absence. Without a count it is
// enough that the entry is there.
TEST_F(AdsStepsTest, AdLogMatchesAWholeListOrCountsOneEntry) {
    network.second().initialize("game", true);
    network.second().show();
    network.second().show();
    EXPECT_EQ(expect(R"({"adLog": ["second.init", "second.show", "second.show"]})"), "");
    EXPECT_EQ(expect(R"({"adLog": ["second.init", "second.show"]})"),
              "ad log [second.init, second.show], got [second.init, second.show, second.show]");
    EXPECT_EQ(expect(R"({"adLog": "second.show", "count": 2})"), "");
    EXPECT_EQ(expect(R"({"adLog": "first.init", "count": 0})"), "");
    EXPECT_EQ(expect(R"({"adLog": "second.show", "count": 1})"),
              "\"second.show\" 1 time(s) in the ad log, got 2 in [second.init, second.show, second.show]");
    EXPECT_EQ(expect(R"({"adLog": "second.init"})"), "");
    EXPECT_EQ(expect(R"({"adLog": "first.init"})"), "\"first.init\" in the ad log, got [second.init, second.show, second.show]");
    EXPECT_NE(expect(R"({"adLog": 3})"), "");
}

// A refused setting leaves the default fill in place, so the engine still starts and the mistake
// shows up as one line in its log.
TEST(AdsModule, SettingVariableSetsTheFillAndABadOneIsOneLogLine) {
    struct Case {
        const char* setting;
        LoadFill interstitial;
        std::size_t logLines;
    };
    const Case cases[] = {
        {"first.interstitial=pending, latency=3", LoadFill::Pending, 0},
        {"first.interstitial=sometimes", LoadFill::Load, 1},
        {"", LoadFill::Load, 0},
    };
    for (const Case& c : cases) {
        // The variable has to be set before installAds, which reads it. It is cleared straight
        // after, because the environment belongs to the whole process and would leak into later
        // tests.
        setenv(kAdsSettingVariable, c.setting, 1);
        Engine engine;
        engine.log().setEcho(false);
        installAds(engine);
        unsetenv(kAdsSettingVariable);
        auto& network = dynamic_cast<TestAdNetwork&>(adClients(engine));
        EXPECT_EQ(network.fill().load("first.interstitial"), c.interstitial) << c.setting;
        EXPECT_EQ(engine.log().lines().size(), c.logLines) << c.setting;
        if (c.logLines) {
            EXPECT_TRUE(engine.log().lines()[0].starts_with("CURBSIDE_ADS: ")) << engine.log().lines()[0];
        }
    }
}

// Code may hold on to the AdClients pointer from the first install, so a second install must leave
// that object where it is instead of replacing it.
TEST(AdsModule, InstallingTwiceKeepsOneNetwork) {
    Engine engine;
    installAds(engine);
    AdClients* first = engine.system<AdClients>();
    installAds(engine);
    EXPECT_EQ(engine.system<AdClients>(), first);
    EXPECT_EQ(&adClients(engine), first);
}

}  // namespace
