/*
 * Reads the quality list into local values and takes it over only when every level and the default
 * index pass, so a file with one bad entry is refused as a whole. The helpers report through their
 * returned text, where empty means success, and the text ends up in the log. After a read the list
 * has at least one level and the current index lies inside it, which current() relies on when it
 * indexes without a check.
 */
#include "engine/render/quality_settings.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/json_reader.h"

namespace engine {

namespace {

// The same four levels the shipped config holds: the game's settings switch between 2 and 3.
std::vector<QualityLevel> builtInLevels() {
    // Values follow the field order of QualityLevel: name, shadows, particles, resolutionScale,
    // antiAliasing.
    return {{"Fastest", false, 0.25f, 0.5f, 0},
            {"Standard", true, 1, 1, 0},
            {"Detailed", true, 1, 1, 4},
            {"Light", false, 0.35f, 0.75f, 0}};
}
// An index into builtInLevels(), here "Standard"; it must stay inside that list when levels are
// removed.
constexpr int kBuiltInDefault = 1;

// One level from its JSON, or the problem.
std::string readLevel(const Json& j, QualityLevel& out) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) return "each level needs a \"name\"";
    out.name = j["name"].get<std::string>();
    // Types are checked before value() is called below, as value() throws on a wrong type; a
    // missing key passes and takes its default there.
    if (j.contains("shadows") && !j["shadows"].is_boolean()) return out.name + ".shadows: true or false";
    for (const char* number : {"particles", "resolutionScale"})
        if (j.contains(number) && !j[number].is_number()) return out.name + "." + number + ": a number";
    if (j.contains("antiAliasing") && !j["antiAliasing"].is_number_integer()) return out.name + ".antiAliasing: a whole number";
    out.shadows = j.value("shadows", true);
    // Clamped before they are narrowed: a huge number is the largest value, not undefined.
    out.particles = static_cast<float>(std::clamp(j.value("particles", 1.0), 0.0, 1.0));
    out.resolutionScale = static_cast<float>(std::clamp(j.value("resolutionScale", 1.0), 0.25, 1.0));
    // Read as 64 bits so that 5000000000 arrives whole and becomes 16; -1 becomes 0.
    out.antiAliasing = static_cast<int>(std::clamp<std::int64_t>(j.value("antiAliasing", std::int64_t{0}), 0, 16));
    return {};
}

std::string readList(const Json& doc, std::vector<QualityLevel>& levels, int& initial) {
    if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array() || doc["levels"].empty())
        return "\"levels\": a list of quality levels";
    for (const Json& j : doc["levels"]) {
        QualityLevel level;
        if (std::string problem = readLevel(j, level); !problem.empty()) return problem;
        levels.push_back(level);
    }
    // Without a "default" key the first level is used, which exists because an empty list was
    // refused above.
    const Json& d = doc.contains("default") ? doc["default"] : Json(0);
    // Compared in 64 bits before narrowing, so 4294967296 is refused instead of turning into 0.
    // With four levels, 0 to 3 pass.
    if (!d.is_number_integer() || d.get<std::int64_t>() < 0 || d.get<std::int64_t>() >= static_cast<std::int64_t>(levels.size()))
        return "\"default\": the index of one of the levels";
    initial = static_cast<int>(d.get<std::int64_t>());
    return {};
}

}  // namespace

QualitySettings& QualitySettings::of(Engine& engine) {
    QualitySettings& settings = engine.global<QualitySettings>();
    if (!settings.read_) settings.read(engine);
    return settings;
}

void QualitySettings::read(Engine& engine) {
    // Set before the outcome is known, so a bad file is logged once and not read again at each
    // of().
    read_ = true;
    std::filesystem::path file = std::filesystem::path(engine.dataDir()) / kFile;
    std::string problem;
    Json doc = readJsonFile(file, problem);
    std::vector<QualityLevel> levels;
    int initial = 0;
    if (problem.empty()) {
        problem = readList(doc, levels, initial);
        if (problem.empty()) {
            levels_ = std::move(levels);
            current_ = initial;
            return;
        }
        problem = file.string() + ": " + problem;
    }
    engine.log().write(problem + "; the built-in quality levels are used");
    levels_ = builtInLevels();
    current_ = kBuiltInDefault;
}

// With four levels, 7 gives 3 and -1 gives 0. The list must not be empty, which holds once of()
// has read it.
void QualitySettings::setLevel(int index) { current_ = std::clamp(index, 0, static_cast<int>(levels_.size()) - 1); }

}  // namespace engine
