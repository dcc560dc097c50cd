// TestAdNetwork: the built-in test network, in-process, serving both ad clients. It makes
// no network traffic. Loads finish `latency` unscaled seconds after they were asked for
// (later while their kind is pending), so headless runs repeat exactly; every event reaches
// the game in the network's frame step (step 8), on the main thread. Everything it is asked
// and does goes into its ad log.
//
// Its identifiers are its own and serve any text: the build's test-mode identifiers
// (config/ads.json) follow the form "testnet-first-app" for the first network's app,
// "testnet-first/<kind>" for its ad units (banner, interstitial, rewarded, native) and
// "testnet-second-game" for the second network's game, so no real network's values ship.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_clients.h"
#include "engine/ads/ad_fill.h"
#include "engine/ads/ad_log.h"
#include "engine/ads/test_ad_screen.h"

namespace engine {

class TestFirstClient;
class TestSecondClient;

// A first-network load as it was asked for: the log entry, the ad unit and the targeting.
struct SentRequest {
    std::string entry;
    std::string adUnitId;
    AdRequest request;
};

class TestAdNetwork : public AdClients {
public:
    explicit TestAdNetwork(Engine& engine);
    ~TestAdNetwork() override;

    FirstAdClient& first() override;
    SecondAdClient& second() override;
    TestFirstClient& testFirst() { return *first_; }
    TestSecondClient& testSecond() { return *second_; }
    // Full-screen ads suspend the game while they are on screen; the back key (Escape)
    // closes the topmost one, as a phone's back button would.
    void input(Engine& engine) override;
    void animate(Engine& engine) override;
    bool runsWhileSuspended() const override { return true; }

    AdLog& log() { return log_; }
    AdFill& fill() { return fill_; }
    TestAdScreen& screen() { return screen_; }
    const std::vector<SentRequest>& requests() const { return requests_; }

    // For the test ads: the clock (it runs while the game is suspended), loads and events.
    double now() const;
    void request(const std::string& kind, const std::string& adUnitId, const AdRequest& request);   // logs "<kind>.request"
    using LoadDone = std::function<void(bool loaded, const std::string& message)>;
    std::uint64_t startLoad(const std::string& kind, LoadDone done);   // kind: "first.banner"...
    void cancelLoad(std::uint64_t id);
    void post(std::function<void()> event);   // raised in the next frame step

private:
    struct Load {
        std::uint64_t id;
        std::string kind;
        double requestedAt;
        LoadDone done;
    };
    void finishLoads();
    void raisePosted();

    Engine& engine_;
    AdLog log_;
    AdFill fill_;
    TestAdScreen screen_;
    std::vector<SentRequest> requests_;
    std::vector<Load> loads_;
    std::vector<std::function<void()>> posted_;
    std::uint64_t nextLoad_ = 1;
    std::unique_ptr<TestFirstClient> first_;
    std::unique_ptr<TestSecondClient> second_;
};

}  // namespace engine
