/*
 * Answers reads from the in-memory map alone; a missing key or a value of the other type yields
 * the caller's fallback.
 */
#include "engine/core/prefs.h"

namespace engine {

std::int32_t Prefs::getInt(std::string_view key, std::int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

// Returns a copy, and unlike the getters tells an absent key from one whose value equals the
// fallback.
std::optional<PrefValue> Prefs::find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
