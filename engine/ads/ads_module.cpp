/*
 * Gives the engine its test ad network on first need and registers the scenario kinds that drive
 * and check it. adClients() installs before it looks up, so callers need no setup call.
 */
#include "engine/ads/ads_module.h"

#include <cstdlib>

#include "engine/ads/ads_steps.h"
#include "engine/ads/test_ad_network.h"
#include "engine/core/scenario_steps.h"

namespace engine {

namespace {

// The manual-testing setting: a bad one is reported once and the defaults stay.
void applySetting(TestAdNetwork& network, Log& log) {
    const char* text = std::getenv(kAdsSettingVariable);
    if (!text || !*text) return;
    Json settings;
    std::string problem = AdFill::parseText(text, settings);
    // Applied only if the text parsed; both kinds of problem end in the one log line.
    if (problem.empty()) problem = network.fill().apply(settings);
    if (!problem.empty()) log.write(std::string(kAdsSettingVariable) + ": " + problem + "; the test ads keep their defaults");
}

}  // namespace

void registerAdsEngineTypes() {
    scenarioSteps().addStep("ads", adsStep);
    scenarioSteps().addExpect("adLog", adLogExpectation);
}

void installAds(Engine& engine) {
    // Keeps a network that is already there, so repeated calls lose no state.
    if (engine.system<AdClients>()) return;
    auto network = std::make_unique<TestAdNetwork>(engine);
    applySetting(*network, engine.log());
    engine.addSystem<AdClients>(std::move(network));
}

AdClients& adClients(Engine& engine) {
    installAds(engine);
    return *engine.system<AdClients>();
}

}  // namespace engine
