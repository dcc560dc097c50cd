/*
 * Fills the engine's LinkSettings object on the first request and hands the same object to later
 * callers. The JSON document is read into memory, then each entry has to pass the check for its
 * kind before it replaces the built-in text. Entries are judged one by one, so a bad one leaves
 * the good ones in force.
 */
#include "game/menus/link_settings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/json_reader.h"

namespace game {

namespace {

constexpr std::size_t kMaxAddress = 2000;

// A store identifier: dotted letters, digits and underscores, as app stores name apps.
bool storeId(const std::string& text) {
    // The parameter is unsigned char because isalnum is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; };
    return !text.empty() && text.size() <= kMaxAddress && std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::all_of(text.begin(), text.end(), allowed);
}

// A web page: https, printable, no spaces.
bool webPage(const std::string& text) {
    auto printable = [](unsigned char c) { return c > ' ' && c < 0x7f; };
    return text.starts_with("https://") && text.size() > 8 && text.size() <= kMaxAddress &&
           std::all_of(text.begin(), text.end(), printable);
}

// Takes section.key into `out` when it is a text that `valid` accepts; otherwise `out`
// keeps its built-in value and the first problem is noted.
void take(const engine::Json& doc, const char* section, const char* key, bool (*valid)(const std::string&),
          std::string& out, std::string& problem) {
    // Each level is tested before it is indexed, so a document that is not an object, or lacks the
    // section or key, gives null here.
    const engine::Json* value = doc.is_object() && doc.contains(section) && doc[section].is_object() && doc[section].contains(key)
                                    ? &doc[section][key]
                                    : nullptr;
    if (value && value->is_string() && valid(value->get<std::string>())) {
        out = value->get<std::string>();
        return;
    }
    if (!problem.empty()) return;
    problem = std::string(section) + "." + key + ": ";
    problem += value && value->is_string() ? "not a valid address ('" + engine::clipped(value->get<std::string>()) + "')"
                                           : "a text is needed";
}

}  // namespace

const LinkSettings& LinkSettings::of(engine::Engine& engine) {
    LinkSettings& settings = engine.global<LinkSettings>();
    // The flag is set before the file is read, so a failed read is not tried again; exchange
    // returns the old value, which is false only on the first call.
    if (std::exchange(settings.read_, true)) return settings;
    std::filesystem::path file = std::filesystem::path(engine.dataDir()) / kFile;
    std::string problem;
    engine::Json doc = engine::readJsonFile(file, problem);
    if (!problem.empty()) {
        engine.log().write(problem + "; built-in links used");
        return settings;
    }
    // problem is still empty here, and take relies on that to recognise the first bad entry.
    take(doc, "store", "ownApp", storeId, settings.ownAppId, problem);
    take(doc, "store", "otherGame", storeId, settings.otherGameId, problem);
    take(doc, "web", "privacyPolicy", webPage, settings.privacyPolicy, problem);
    take(doc, "web", "developerPage", webPage, settings.developerPage, problem);
    if (!problem.empty()) engine.log().write(file.string() + ": " + problem + "; built-in links stand for the missing or bad ones");
    return settings;
}

}  // namespace game
