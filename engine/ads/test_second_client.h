// TestSecondClient: the second network's client on the built-in test network. The default
// placement is a still full-screen ad with a close button; any named placement plays a
// video with a skip button. A placement is ready once the client is initialised, unless
// the fill says otherwise; showing one that is not ready, or set to fail, reports failed.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/ads/second_ad_client.h"
#include "engine/core/ref.h"

namespace engine {

class TestAdNetwork;

class TestSecondClient : public SecondAdClient {
public:
    static constexpr const char* kDefaultPlacement = "default";

    explicit TestSecondClient(TestAdNetwork& network) : network_(network) {}

    void initialize(const std::string& gameId, bool testMode) override;
    void show() override;
    void show(const std::string& placement) override;
    void show(const std::string& placement, const ShowOptions& options) override;
    bool isReady(const std::string& placement) const override;
    void setBannerPosition(BannerPosition position) override { bannerPosition_ = position; }
    void showBanner(const std::string& placement) override;

    bool initialized() const { return initialized_; }
    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }
    BannerPosition bannerPosition() const { return bannerPosition_; }

private:
    using Callback = std::function<void(ShowResult)>;
    void present(const std::string& placement, Callback callback);
    void report(const std::string& placement, ShowResult result, const Callback& callback);

    TestAdNetwork& network_;
    bool initialized_ = false;
    std::string gameId_;
    bool testMode_ = false;
    BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
    std::map<std::string, ObjectRef> banners_;
};

}  // namespace engine
