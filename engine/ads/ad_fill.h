// AdFill: how the built-in test network answers, per ad kind. First-network kinds
// ("first.banner", "first.interstitial", "first.rewarded") load, fail with a message or stay
// pending; second-network placements ("second.<placement>") finish, are skipped or fail,
// and are ready or not. Loads take `latency` unscaled seconds.
#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/ads/second_ad_client.h"
#include "engine/core/reflect.h"

namespace engine {

enum class LoadFill { Load, Fail, Pending };

class AdFill {
public:
    static constexpr double kDefaultLatency = 0.5;
    static constexpr const char* kDefaultFailMessage = "No fill";

    LoadFill load(std::string_view kind) const;
    ShowResult result(std::string_view placement) const;
    bool ready(std::string_view placement) const;
    double latency() const { return latency_; }
    const std::string& failMessage() const { return failMessage_; }

    // Settings as the scenario "ads" step gives them: {"first.interstitial": "fail",
    // "second.rewardedVideo": "skipped", "latency": 1, "message": "No network"}. Either all
    // apply or none: the result is empty, or the first problem.
    std::string apply(const Json& settings);

    // The manual-testing setting "first.interstitial=fail, latency=2" as settings JSON.
    // Empty, or the problem.
    static std::string parseText(std::string_view text, Json& settings);

private:
    std::string applyOne(const std::string& key, const Json& value, bool write);

    std::map<std::string, LoadFill, std::less<>> loads_;
    std::map<std::string, ShowResult, std::less<>> results_;
    std::map<std::string, bool, std::less<>> ready_;
    double latency_ = kDefaultLatency;
    std::string failMessage_ = kDefaultFailMessage;
};

}  // namespace engine
