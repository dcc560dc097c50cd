/*
 * Checks the level, vehicle and scene named on the command line against what the build holds,
 * ahead of the real launch. choiceRange builds the scene in an engine of its own and counts the
 * manager's lists, and choiceOutOfRange compares the choices with those counts. What cannot be
 * determined is let through rather than refused.
 */
#include "app/choice_range.h"

#include "engine/core/engine.h"
#include "engine/core/scene_catalog.h"
#include "game/play/game_manager.h"

namespace curbside {

namespace {

std::string outside(const char* option, int given, const char* things, int count) {
    return std::string(option) + " " + std::to_string(given) + " is not in this build: it has " + things + " 1 to " +
           std::to_string(count);
}

}  // namespace

ChoiceRange choiceRange(const engine::Launch& launch) {
    engine::Engine quiet;
    quiet.log().setEcho(false);
    engine::SceneCatalog catalog(launch.dataDir);
    std::string ignored;
    catalog.loadIndex(ignored);
    if (launch.addScenes) launch.addScenes(catalog);
    std::string name = launch.scene.empty() ? catalog.firstScene() : launch.scene;
    auto scene = catalog.has(name) ? catalog.build(quiet, name) : nullptr;
    auto* manager = scene ? scene->findObjectOfType<game::GameManager>(true) : nullptr;
    // Without a scene or a manager both counts stay 0, which switches the comparisons in
    // choiceOutOfRange off.
    if (!manager) return {};
    return {static_cast<int>(manager->Levels.size()), static_cast<int>(manager->Vehicles.size())};
}

std::string choiceOutOfRange(const CommandLine& c, const ChoiceRange& range) {
    if (c.level && *c.level != "all" && range.levels > 0) {
        // parseCommandLine has already checked the digits and the lower bound, so only the upper
        // end is left: of 12 levels, 12 passes and 13 is refused.
        int level = std::stoi(*c.level);
        if (level > range.levels) return outside("--level", level, "levels", range.levels);
    }
    if (c.vehicle && range.vehicles > 0 && *c.vehicle > range.vehicles)
        return outside("--vehicle", *c.vehicle, "vehicles", range.vehicles);
    return {};
}

std::string sceneOutOfBuild(const CommandLine& c, const engine::Launch& launch) {
    if (!c.scene) return {};
    engine::SceneCatalog catalog(launch.dataDir);
    std::string ignored;
    if (!catalog.loadIndex(ignored) || catalog.has(*c.scene)) return {};
    return "--scene '" + *c.scene + "' is not a scene of this build";
}

}  // namespace curbside
