/*
 * Ties one level scene to the replay system and the save folder. Loading the scene begins the run,
 * late updates follow it until the outcome, and the outcome ends it once; a scene destroyed before
 * that abandons it. running_ marks this span, while replaying_ keeps its value after the end, so
 * the result panel can still ask whose run it was.
 */
#include "game/replay/run_recorder.h"

#include "engine/core/engine.h"
#include "engine/vehicle/car_controller.h"
#include "game/play/driven_car.h"
#include "game/play/game_manager.h"
#include "game/replay/data_hash.h"
#include "game/replay/replay_store.h"
#include "game/replay/replay_system.h"

namespace game {

ReplaySystem* RunRecorder::replays() {
    auto* system = engine().system<ReplaySystem>();
    if (!system) reportMissing("replay system (installGame)");
    return system;
}

void RunRecorder::awake() {
    auto* gm = need(gameManager, "gameManager");
    auto* level = gm ? gm->levelManager.get() : nullptr;
    auto* vehicle = gm ? gm->vehicle.get() : nullptr;
    ReplaySystem* system = replays();
    if (!level || !vehicle || !system) return;
    ReplaySystem::RunStart start{gm->levelNo, gm->vehicleNo, dataHash(level->object()), dataHash(*vehicle), viewerButtons};
    // beginRun() may refuse an armed replay and record instead, so playing() gives the right
    // answer only afterwards.
    system->beginRun(start);
    running_ = true;
    replaying_ = system->playing();
    track_ = GhostTrack{};
    track_.level = gm->levelNo;
    track_.vehicle = gm->vehicleNo;
}

void RunRecorder::trackCar(GameManager& gm, const LevelManager& level) {
    float seconds = level.levelTotalTime - gm.time;
    // With 60 s in total and 57.5 s left the run is at 2.5 s. Nothing is kept before the track's
    // next sample time.
    if (seconds < track_.nextTime()) return;
    if (auto* car = drivenCar(engine(), gm)) track_.keep(seconds, {car->transform().position(), car->transform().rotation()});
}

void RunRecorder::lateUpdate() {
    if (!running_) return;
    auto* gm = gameManager.get();
    auto* level = gm ? gm->levelManager.get() : nullptr;
    if (!level) return;
    // Comes before the status check, so the frame that decides the outcome can still add the car's
    // place.
    if (!replaying_) trackCar(*gm, *level);
    if (level->levelStatus == LevelManager::LevelStatus::Playing) return;
    running_ = false;
    auto* system = replays();
    // False for a replay and for a run that outgrew its tape, so the saved last run is not
    // overwritten by either.
    if (!system || !system->endRun(level->levelStatus, level->levelTotalTime - gm->time)) return;
    std::string error;
    if (!ReplayStore(engine().saveDir()).save(ReplayStore::kLastRun, *system->lastRun(), error))
        engine().log().write("The replay of this run was not saved: " + error);
}

void RunRecorder::keepAsBest() {
    auto* system = engine().system<ReplaySystem>();
    if (!system || !system->lastRun()) return;
    // Written with its namespace because the member function Replay() hides the type's name in
    // this class.
    const game::Replay& run = *system->lastRun();
    ReplayStore store(engine().saveDir());
    std::string error;
    // The ghost is written only once the replay is saved, and one message covers a failure of
    // either.
    if (!store.save(ReplayStore::bestRunOf(run.level), run, error) || !store.save(ReplayStore::ghostOf(run.level), track_, error))
        engine().log().write("The best run of level " + std::to_string(run.level) + " was not saved: " + error);
}

void RunRecorder::Replay() {
    ReplaySystem* system = replays();
    if (!system || !system->lastRun()) return;
    // Armed before the scene loads, since awake() in the new scene begins the run that takes it.
    system->play(*system->lastRun());
    engine().time().setTimeScale(1);
    engine().loadScene(engine().scene().name());
}

void RunRecorder::onDestroy() {
    if (!running_) return;
    running_ = false;
    if (auto* system = engine().system<ReplaySystem>()) system->abandonRun();
}

void RunRecorder::reflect(engine::Reflect<RunRecorder>& r) {
    r.field("gameManager", &RunRecorder::gameManager)
        .field("viewerButtons", &RunRecorder::viewerButtons)
        .op("Replay", &RunRecorder::Replay);
}

}  // namespace game
