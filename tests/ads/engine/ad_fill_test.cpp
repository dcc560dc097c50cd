/*
 * Pins down how the test network's behaviour settings are read and used. Text of the form
 * key=value is turned into a JSON object by parseText, apply checks that object and stores it, and
 * load, result, ready, latency and failMessage answer from what was stored. Both parseText and
 * apply return a problem text, which is empty on success.
 */
#include "engine/ads/ad_fill.h"

#include <gtest/gtest.h>

namespace {
using engine::AdFill;
using engine::Json;
using engine::LoadFill;
using engine::ShowResult;

TEST(AdFill, DefaultsLoadFinishAndReadyAfterHalfASecond) {
    AdFill fill;
    EXPECT_EQ(fill.load("first.interstitial"), LoadFill::Load);
    EXPECT_EQ(fill.result("rewardedVideo"), ShowResult::Finished);
    EXPECT_TRUE(fill.ready("rewardedVideo"));
    EXPECT_DOUBLE_EQ(fill.latency(), 0.5);
    EXPECT_EQ(fill.failMessage(), "No fill");
}

// load() takes the whole key, such as "first.banner", while result() and ready() take the bare
// placement and match it to the key behind "second.". One placement key holds either a result or a
// readiness, and the other keeps its default.
TEST(AdFill, SettingsApplyPerKindAndPlacement) {
    AdFill fill;
    ASSERT_EQ(fill.apply(Json::parse(R"({"first.banner": "pending", "first.rewarded": "fail",
        "second.rewardedVideo": "skipped", "second.bannerPlacement": "notready", "latency": 2, "message": "Offline"})")),
              "");
    EXPECT_EQ(fill.load("first.banner"), LoadFill::Pending);
    EXPECT_EQ(fill.load("first.rewarded"), LoadFill::Fail);
    EXPECT_EQ(fill.load("first.interstitial"), LoadFill::Load);
    EXPECT_EQ(fill.result("rewardedVideo"), ShowResult::Skipped);
    EXPECT_TRUE(fill.ready("rewardedVideo")) << "a result does not touch readiness";
    EXPECT_FALSE(fill.ready("bannerPlacement"));
    EXPECT_EQ(fill.result("bannerPlacement"), ShowResult::Finished) << "readiness does not touch the result";
    EXPECT_DOUBLE_EQ(fill.latency(), 2);
    EXPECT_EQ(fill.failMessage(), "Offline");
}

TEST(AdFill, BadSettingsAreRefusedWholeWithTheProblem) {
    struct Case {
        const char* settings;
        const char* problemStart;
    };
    const Case cases[] = {
        {R"({"first.interstitial": "maybe"})", "\"first.interstitial\": \"load\", \"fail\" or \"pending\""},
        {R"({"first.video": "load"})", "an ad kind"},
        {R"({"second.": "finished"})", "an ad kind"},
        {R"({"second.rewardedVideo": "done"})", "\"second.rewardedVideo\": \"finished\""},
        {R"({"latency": -1})", "\"latency\": seconds from 0"},
        {R"({"latency": "soon"})", "\"latency\": seconds from 0"},
        {R"({"message": 3})", "\"message\": a failure text"},
        {R"(["first.banner"])", "an object"},
        // One bad key keeps the good one from applying too.
        {R"({"first.banner": "fail", "first.rewarded": 1})", "\"first.rewarded\""},
    };
    // Each case starts from a fresh fill, so a first.banner that still loads shows nothing was
    // stored. In the last case a fill that stored keys as it read them would answer Fail here.
    for (const Case& c : cases) {
        AdFill fill;
        std::string problem = fill.apply(Json::parse(c.settings));
        EXPECT_TRUE(problem.starts_with(c.problemStart)) << c.settings << " -> " << problem;
        EXPECT_EQ(fill.load("first.banner"), LoadFill::Load) << c.settings;
    }
}

TEST(AdFill, SettingTextBecomesSettings) {
    Json settings;
    // Spaces around keys and values are dropped, the empty entry between the two commas is
    // skipped, and 1.5 becomes a number while the words stay strings.
    ASSERT_EQ(AdFill::parseText(" first.interstitial=fail, latency = 1.5,,second.rewardedVideo=skipped ", settings), "");
    EXPECT_EQ(settings, Json::parse(R"({"first.interstitial": "fail", "latency": 1.5, "second.rewardedVideo": "skipped"})"));
    EXPECT_EQ(AdFill::parseText("first.banner", settings), "\"first.banner\" is not key=value");
    // parseText checks only the key=value shape, so "soon" passes as a string and the type check
    // is left to apply.
    ASSERT_EQ(AdFill::parseText("latency=soon", settings), "");
    EXPECT_NE(AdFill().apply(settings), "") << "a latency that is no number is refused when applied";
}

}  // namespace
