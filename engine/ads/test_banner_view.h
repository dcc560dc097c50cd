// TestBannerView: a first-network banner on the built-in test network. The log names it
// by its place, as the game's slots use them: one (top), two (top right), three (bottom
// left), four (bottom right), smart (a smart banner); other places by their own name.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ads/banner_view.h"
#include "engine/core/ref.h"

namespace engine {

class TestAdNetwork;

class TestBannerView : public BannerView, public std::enable_shared_from_this<TestBannerView> {
public:
    TestBannerView(TestAdNetwork& network, std::string adUnitId, AdSize size, AdPosition position);

    void loadAd(const AdRequest& request) override;
    void destroy() override;

    const std::string& slot() const { return slot_; }
    bool onScreen() const { return view_.alive(); }

private:
    void loaded(bool ok, const std::string& message);
    std::string entry(const char* what) const { return "first.banner." + slot_ + "." + what; }

    TestAdNetwork& network_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    std::string slot_;
    std::uint64_t load_ = 0;
    ObjectRef view_;
    bool destroyed_ = false;
};

}  // namespace engine
