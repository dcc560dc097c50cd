/*
 * Holds scripted answers for ads in maps, where a missing entry means the good outcome: loaded,
 * finished, ready. Settings arrive as JSON in apply(), or as text that parseText() first turns
 * into such JSON. The rules for each key live in applyOne(), which apply() runs once to check and
 * once to write.
 */
#include "engine/ads/ad_fill.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {

namespace {

constexpr std::array<std::string_view, 3> kLoadKinds{"first.banner", "first.interstitial", "first.rewarded"};
constexpr std::string_view kSecondPrefix = "second.";

// Strips spaces only, not tabs; a string of nothing but spaces becomes empty.
std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string quoted(const Json& value) { return excerpt(value); }

}  // namespace

LoadFill AdFill::load(std::string_view kind) const {
    auto it = loads_.find(kind);
    return it == loads_.end() ? LoadFill::Load : it->second;
}

ShowResult AdFill::result(std::string_view placement) const {
    auto it = results_.find(placement);
    return it == results_.end() ? ShowResult::Finished : it->second;
}

// Independent of result(): a placement set to "failed" still counts as ready unless "notready" was
// set too.
bool AdFill::ready(std::string_view placement) const {
    auto it = ready_.find(placement);
    return it == ready_.end() || it->second;
}

std::string AdFill::apply(const Json& settings) {
    if (!settings.is_object()) return "an object of ad kind -> behaviour, got " + jsonKind(settings);
    // A dry run over every key before anything is written. In {"latency": 2, "first.banner": "x"}
    // the bad second value leaves the latency as it was.
    for (auto& [key, value] : settings.items())
        if (std::string problem = applyOne(key, value, false); !problem.empty()) return problem;
    // The same values have just passed the check, so the returned text is empty and can be
    // dropped.
    for (auto& [key, value] : settings.items()) applyOne(key, value, true);
    return {};
}

std::string AdFill::applyOne(const std::string& key, const Json& value, bool write) {
    if (key == "latency") {
        // The type is tested first because get<double>() throws on a string. Zero is allowed.
        if (!value.is_number() || value.get<double>() < 0) return "\"latency\": seconds from 0, got " + quoted(value);
        if (write) latency_ = value.get<double>();
        return {};
    }
    if (key == "message") {
        if (!value.is_string()) return "\"message\": a failure text, got " + quoted(value);
        if (write) failMessage_ = value.get<std::string>();
        return {};
    }
    // A value that is not a string becomes an empty word, which matches no table below, so the
    // usual error reports the original value.
    std::string word = value.is_string() ? value.get<std::string>() : "";
    if (std::find(kLoadKinds.begin(), kLoadKinds.end(), key) != kLoadKinds.end()) {
        static const std::map<std::string, LoadFill, std::less<>> kFills{
            {"load", LoadFill::Load}, {"fail", LoadFill::Fail}, {"pending", LoadFill::Pending}};
        auto fill = kFills.find(word);
        if (fill == kFills.end()) return "\"" + key + "\": \"load\", \"fail\" or \"pending\", got " + quoted(value);
        if (write) loads_[key] = fill->second;
        return {};
    }
    // The length test turns away a bare "second.", which names no placement.
    if (key.starts_with(kSecondPrefix) && key.size() > kSecondPrefix.size()) {
        std::string placement = key.substr(kSecondPrefix.size());
        static const std::map<std::string, ShowResult, std::less<>> kResults{
            {"finished", ShowResult::Finished}, {"skipped", ShowResult::Skipped}, {"failed", ShowResult::Failed}};
        // Result and readiness are stored apart, so "notready" after "skipped" keeps the skipped
        // result for that placement.
        if (auto result = kResults.find(word); result != kResults.end()) {
            if (write) results_[placement] = result->second;
        } else if (word == "ready" || word == "notready") {
            if (write) ready_[placement] = word == "ready";
        } else {
            return "\"" + key + "\": \"finished\", \"skipped\", \"failed\", \"ready\" or \"notready\", got " + quoted(value);
        }
        return {};
    }
    return "an ad kind (first.banner, first.interstitial, first.rewarded, second.<placement>, latency, message), got \"" +
           clipped(key) + "\"";
}

// Clears the settings first. On a problem they hold the items read before it, so use them only
// when the result is empty.
std::string AdFill::parseText(std::string_view text, Json& settings) {
    settings = Json::object();
    while (!text.empty()) {
        auto comma = text.find(',');
        std::string_view item = trim(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        // Lets a trailing or doubled comma pass, as in "latency=2,,".
        if (item.empty()) continue;
        // Splits at the first '=', so a value may contain more of them. It cannot contain a comma,
        // which has already ended the item.
        auto eq = item.find('=');
        if (eq == std::string_view::npos) return "\"" + std::string(item) + "\" is not key=value";
        std::string key(trim(item.substr(0, eq)));
        std::string_view value = trim(item.substr(eq + 1));
        double number = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        // Only a latency that is a number to its last character becomes one. "2s" stays a string,
        // which apply() then rejects; message=404 stays text, as a message must.
        if (key == "latency" && error == std::errc() && end == value.data() + value.size()) settings[key] = number;
        else settings[key] = std::string(value);
    }
    return {};
}

}  // namespace engine
