#include "game/menus/level_loader.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace game {

namespace {
// The engine reports at most this much until the switch: the rest is the switch itself.
constexpr float kLoadedProgress = 0.9f;
}  // namespace

void LevelLoader::LoadLevel(std::string SceneName) { startRoutine(LoadAsynchronously(std::move(SceneName))); }

engine::Routine LevelLoader::LoadAsynchronously(std::string SceneName) {
    std::shared_ptr<engine::AsyncLoad> operation = engine().loadSceneAsync(SceneName);
    if (auto* panel = loading.get()) panel->setActive(true);
    // Ends with the switch, which replaces this scene, or when the load fails (logged).
    while (!operation->isDone) {
        progressValue = std::clamp(operation->progress / kLoadedProgress, 0.0f, 1.0f);
        if (auto* bar = need(slider, "slider")) bar->setValue(progressValue);
        co_await engine::nextFrame();
    }
}

void LevelLoader::reflect(engine::Reflect<LevelLoader>& r) {
    r.field("loading", &LevelLoader::loading)
        .field("slider", &LevelLoader::slider)
        .field("progressValue", &LevelLoader::progressValue)
        .op("LoadLevel", &LevelLoader::LoadLevel);
}

}  // namespace game
