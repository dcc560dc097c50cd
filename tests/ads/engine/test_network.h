// A headless engine with the built-in test network, and what tests ask of it.
#pragma once
#include <string>
#include <vector>

#include "engine/ads/ads_module.h"
#include "engine/ads/test_ad_network.h"
#include "engine/ads/test_first_client.h"
#include "engine/ads/test_second_client.h"
#include "engine/core/engine.h"

namespace ads_testing {

using Entries = std::vector<std::string>;

struct NetworkFixture {
    engine::Engine engine;
    engine::TestAdNetwork& network = install(engine);

    static engine::TestAdNetwork& install(engine::Engine& e) {
        return dynamic_cast<engine::TestAdNetwork&>(engine::adClients(e));
    }
    const Entries& log() const { return network.log().entries(); }
    engine::Object* onScreen(const std::string& name) const { return engine.find("/persistent/Test Ads/" + name); }
    // Frames until the latency has passed (0.5 s at 60 frames a second).
    void loadTime() { engine.runFrames(30); }
};

}  // namespace ads_testing
