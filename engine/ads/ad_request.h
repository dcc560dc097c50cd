// AdRequest: the targeting a first-network load is made with, as AdRequestBuilder built it.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class AdGender { Unknown, Male, Female };

struct AdDate {
    int year = 0;
    int month = 0;   // 1..12
    int day = 0;     // 1..31
    bool operator==(const AdDate&) const = default;
};

struct AdRequest {
    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    AdGender gender = AdGender::Unknown;
    std::optional<AdDate> birthday;
    std::optional<bool> childDirected;   // unset: not stated
    std::vector<std::pair<std::string, std::string>> extras;
};

}  // namespace engine
