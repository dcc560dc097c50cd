/*
 * Puts an engine together in a fixed order: options, log, prefs, scene list, systems, then the
 * first scene. Each step relies on the ones before it; the caller's hook, for example, needs open
 * prefs and must act before a scene is created. A scene that is missing or does not load ends the
 * launch with null and a reason, while an unusable save folder only costs the stored settings.
 * main calls registerAllTypes before it launches anything.
 */
#include "app/bootstrap.h"

#include "app/progress_reset_notice.h"

#include "engine/ads/ads_module.h"
#include "engine/anim/anim_module.h"
#include "engine/audio/audio_module.h"
#include "engine/core/scene_catalog.h"
#include "engine/core/sqlite_prefs.h"
#include "engine/physics/physics_module.h"
#include "engine/platform/paths.h"
#include "engine/render/render_module.h"
#include "engine/tween/tween_module.h"
#include "engine/ui/ui_module.h"
#include "engine/vehicle/vehicle_module.h"
#include "game/controls/stored_quality.h"
#include "game/game_module.h"

namespace curbside {

void registerAllTypes() {
    engine::registerUiTypes();
    engine::registerAudioTypes();
    engine::registerAnimTypes();
    engine::registerRenderTypes();
    engine::registerPhysicsTypes();
    engine::registerVehicleTypes();
    engine::registerAdsEngineTypes();
    game::registerGameTypes();
    engine::registry().add<ProgressResetNotice>();
}

namespace {
// Systems in the order their hooks run within a frame step.
void installSystems(engine::Engine& engine) {
    engine::installUi(engine);
    engine::installPhysics(engine);
    engine::installVehicle(engine);
    engine::installTween(engine);
    engine::installAnim(engine);
    engine::installAudio(engine);
    engine::installAds(engine);
    game::installGame(engine);
    // Installed last, so within a frame step its hooks run after those of physics, animation and
    // the game.
    engine::installRender(engine);
}
}  // namespace

std::unique_ptr<engine::Engine> launchEngine(const engine::Launch& launch, std::string& error,
                                             const std::function<void(engine::Engine&)>& beforeOpen) {
    engine::Engine::Options options;
    options.headless = launch.headless;
    // fps must not be 0; the command line admits 1 to 1000. At 50 a frame lasts 0.02 s.
    options.frameLength = 1.0f / launch.fps;
    options.seed = launch.seed;
    options.screen = launch.screen;
    options.saveDir = launch.saveDir.string();
    options.dataDir = launch.dataDir.string();
    auto engine = std::make_unique<engine::Engine>(options);
    // Echo and sink are set before the prefs are opened, so messages from that step reach them
    // too.
    engine->log().setEcho(launch.echoLog);
    engine->log().setSink(launch.logSink);

    std::string dirError, setAside;
    if (engine::ensureDir(launch.saveDir, dirError))
        engine->setPrefs(engine::SqlitePrefs::openOrReset((launch.saveDir / "prefs.sqlite3").string(), engine->log(), setAside));
    else
        engine->log().write(dirError + "; settings are kept for this run only");

    auto catalog = std::make_unique<engine::SceneCatalog>(launch.dataDir);
    std::string indexError;
    bool haveIndex = catalog->loadIndex(indexError);
    if (launch.addScenes) launch.addScenes(*catalog);
    std::string first = launch.scene.empty() ? catalog->firstScene() : launch.scene;
    // A missing index is fatal only if the wanted scene was not added by addScenes either.
    if (!haveIndex && !catalog->has(first)) {
        error = indexError;
        return nullptr;
    }
    // Taken before the move, because the pointer is empty afterwards and the scene check below
    // still needs the catalog.
    engine::SceneCatalog& scenes = *catalog;
    engine->setSceneSource(std::move(catalog));
    installSystems(*engine);
    if (beforeOpen) beforeOpen(*engine);
    game::applyStoredQuality(*engine);
    if (first.empty() || !scenes.has(first)) {
        error = "no scene '" + first + "' in the build";
        return nullptr;
    }
    // The first line the failed load logs says why; the engine's own "could not be loaded"
    // line after it says only that.
    std::size_t logged = engine->log().lines().size();
    if (!engine->openScene(first)) {
        const auto& lines = engine->log().lines();
        // With 5 lines logged before the attempt, lines[5] is the first new one; if nothing was
        // added, the reason is left out.
        error = "the startup scene '" + first + "' did not load" + (lines.size() > logged ? ": " + lines[logged] : "");
        return nullptr;
    }
    if (!setAside.empty()) ProgressResetNotice::show(*engine, setAside);
    return engine;
}

}  // namespace curbside
