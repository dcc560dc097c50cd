/*
 * Lets a scenario steer the test ad network and check what it logged. Both entry points reach the
 * network through adClients(), which installs it if none is there. They answer in text: empty
 * means success, anything else says what was wanted and what was found.
 */
#include "engine/ads/ads_steps.h"

#include <limits>

#include "engine/ads/ads_module.h"
#include "engine/ads/test_ad_network.h"
#include "engine/core/step_values.h"

namespace engine {

namespace {

// Null when the installed AdClients is another class; both callers report that as a problem.
TestAdNetwork* testNetwork(Engine& engine) { return dynamic_cast<TestAdNetwork*>(&adClients(engine)); }

std::string listed(const std::vector<std::string>& entries) {
    std::string out = "[";
    for (std::size_t i = 0; i < entries.size(); ++i) out += (i ? ", " : "") + entries[i];
    return out + "]";
}

}  // namespace

std::string adsStep(const Json& step, Engine& engine, FieldContext&) {
    TestAdNetwork* network = testNetwork(engine);
    if (!network) return "the built-in test network, got another ad network";
    // A copy, since "close" is erased from it below and the step is const.
    Json settings = step["ads"];
    if (!settings.is_object()) return "an object of ad kind -> behaviour, got " + jsonKind(settings);
    bool close = false;
    // "close" is not an AdFill key and apply() would refuse it, so it is read and removed first.
    if (settings.contains("close")) {
        StepValues v(settings);
        close = v.flag("close");
        if (!v.ok()) return v.problem();
        settings.erase("close");
    }
    // Comes before the close, so bad settings leave the ad on screen. When there is no ad to
    // close, the new fill stays in force although the step fails.
    if (std::string problem = network->fill().apply(settings); !problem.empty()) return problem;
    if (close && !network->screen().closeTopmost()) return "a full-screen ad on screen to close, got none";
    return {};
}

std::string adLogExpectation(const Json& e, Engine& engine, FieldContext&) {
    TestAdNetwork* network = testNetwork(engine);
    if (!network) return "the built-in test network, got another ad network";
    const std::vector<std::string>& entries = network->log().entries();
    const Json& want = e["adLog"];
    if (want.is_array()) {
        std::vector<std::string> expected;
        for (const Json& entry : want) {
            if (!entry.is_string()) return "ad log entries as strings, got " + excerpt(entry);
            expected.push_back(entry.get<std::string>());
        }
        // Order and length count too: one extra entry in the log fails the list form.
        return expected == entries ? "" : "ad log " + listed(expected) + ", got " + listed(entries);
    }
    if (!want.is_string()) return "an ad log entry or a list of them, got " + jsonKind(want);
    std::string entry = want.get<std::string>();
    int seen = network->log().count(entry);
    StepValues v(e);
    // The default -1 stands for no count given. A count of 0 is a real demand: the entry must not
    // appear.
    auto count = v.whole("count", -1, 0, std::numeric_limits<int>::max(), "a whole number of times");
    if (!v.ok()) return v.problem();
    if (count >= 0) {
        return seen == count ? "" : "\"" + entry + "\" " + std::to_string(count) + " time(s) in the ad log, got " + std::to_string(seen) + " in " + listed(entries);
    }
    return seen > 0 ? "" : "\"" + entry + "\" in the ad log, got " + listed(entries);
}

}  // namespace engine
