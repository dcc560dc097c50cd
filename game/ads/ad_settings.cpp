/*
 * Loads the ad identifiers from a JSON file into one settings object shared through the engine.
 * The first call to of() reads the file and later calls return the same object. Each field is
 * fetched separately, so one bad entry leaves only its own field empty.
 */
#include "game/ads/ad_settings.h"

#include <filesystem>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"

namespace game {

namespace {

// The text at section.key, or empty with the problem noted.
std::string text(const engine::Json& doc, const char* section, const char* key, std::string& problem) {
    // Every level is checked before it is indexed, so a document that is no object, or a section
    // of the wrong kind, ends as a missing value.
    const engine::Json* value = doc.is_object() && doc.contains(section) && doc[section].is_object() && doc[section].contains(key)
                                    ? &doc[section][key]
                                    : nullptr;
    if (value && value->is_string()) return value->get<std::string>();
    // Only the first problem is kept. One already set while reading the file therefore stays,
    // rather than being replaced by complaints about each key.
    if (problem.empty()) problem = std::string(section) + "." + key + ": a text is needed";
    return {};
}

}  // namespace

const AdSettings& AdSettings::of(engine::Engine& engine) {
    AdSettings& settings = engine.global<AdSettings>();
    // The flag is set before the reading starts, so a failed read is neither repeated nor logged
    // again.
    if (std::exchange(settings.read_, true)) return settings;
    std::filesystem::path file = std::filesystem::path(engine.dataDir()) / kFile;
    std::string problem;
    engine::Json doc = engine::readJsonFile(file, problem);
    settings.testAppId = text(doc, "first", "testAppId", problem);
    settings.testBannerId = text(doc, "first", "testBannerId", problem);
    settings.testInterstitialId = text(doc, "first", "testInterstitialId", problem);
    settings.testRewardedVideoId = text(doc, "first", "testRewardedVideoId", problem);
    settings.testNativeAdvancedId = text(doc, "first", "testNativeAdvancedId", problem);
    settings.gameId = text(doc, "second", "gameId", problem);
    if (!problem.empty()) engine.log().write(file.string() + ": " + problem + "; missing ad identifiers stay empty");
    return settings;
}

}  // namespace game
