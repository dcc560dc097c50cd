// AdLog: what the built-in test network was asked and did, one entry per request, load,
// show, close and result ("first.interstitial.request", "second.result.rewardedVideo.skipped").
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AdLog {
public:
    void add(std::string entry) { entries_.push_back(std::move(entry)); }
    const std::vector<std::string>& entries() const { return entries_; }
    int count(std::string_view entry) const {
        return static_cast<int>(std::count(entries_.begin(), entries_.end(), entry));
    }

private:
    std::vector<std::string> entries_;
};

}  // namespace engine
