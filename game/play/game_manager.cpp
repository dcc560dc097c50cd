/*
 * Runs a level from the stored choice to its outcome and on to the next scene. awake fills in the
 * level and vehicle that the rest relies on; update then counts down and checks the flags that
 * hits and completion raise. Those events only set levelComplete or gameOver, and the next check
 * turns them into a status, the result dialogue and a stop to further checks. Leaving goes through
 * one routine that restores the time scale and loads the scene.
 */
#include "game/play/game_manager.h"

#include <algorithm>
#include <climits>

#include "engine/core/engine.h"
#include "engine/core/scene_catalog.h"
#include "engine/ui/text.h"
#include "engine/vehicle/car_controller.h"
#include "game/controls/sounds.h"
#include "game/garage/game_economy.h"
#include "game/level_objects/vehicle.h"
#include "game/ads/ads.h"
#include "game/ads/vela_ads.h"
#include "game/play/camera_handler.h"
#include "game/play/countdown.h"
#include "game/play/level_complete_dialogue.h"

namespace game {

namespace {
// A build without the menu scene (the level scene is its first scene) restarts the level
// where home and next would go, rather than leaving the player on the result panel.
std::string sceneInBuild(engine::Engine& engine, const std::string& scene) {
    // If the scene source is not a SceneCatalog there is nothing to look the name up in, so it is
    // passed on unchanged.
    auto* catalog = dynamic_cast<engine::SceneCatalog*>(engine.sceneSource());
    if (!catalog || catalog->has(scene)) return scene;
    engine.log().write("Scene '" + scene + "' is not in this build; restarting the level");
    return "Game Play";
}
}  // namespace

engine::ComponentRef<GameManager>& GameManager::instance(engine::Engine& engine) {
    return engine.global<engine::ComponentRef<GameManager>>();
}

GameManager& GameManager::Instance(engine::Engine& engine) {
    // A reference to the engine's own slot, so the resets below are kept for later callers.
    engine::ComponentRef<GameManager>& held = instance(engine);
    if (!held) held.reset(engine.scene().findObjectOfType<GameManager>());
    if (!held) held.reset(&engine.scene().createObject("gameManager").addComponent<GameManager>());
    return *held;
}

// The stored level or vehicle number. The menus store only existing entries, but a
// hand-edited or stale store may not: such a number is clamped, with one log line.
int GameManager::storedChoice(const char* key, std::size_t count) {
    int stored = engine().prefs().getInt(key, 1);
    // At least 1 even for an empty list, because std::clamp needs its lower bound not above its
    // upper one. With 10 entries a stored 12 becomes 10 and a stored 0 becomes 1.
    int last = static_cast<int>(std::clamp<std::size_t>(count, 1, INT_MAX));
    int chosen = std::clamp(stored, 1, last);
    if (chosen != stored)
        engine().log().write(std::string("Stored \"") + key + "\" " + std::to_string(stored) + " is outside 1.." +
                             std::to_string(last) + "; using " + std::to_string(chosen));
    return chosen;
}

// Numbers count from 1, so number must be at least 1; storedChoice guarantees that. For an empty
// list it still returns 1, and the size check here then turns that into the empty reference.
engine::Object* GameManager::listEntry(const std::vector<engine::ObjectRef>& list, int number, const char* field) {
    static const engine::ObjectRef kNone;
    return need(number <= static_cast<int>(list.size()) ? list[number - 1] : kNone, field);
}

// The order matters: the choices are read first, then vehicle and levelManager are set, and
// SetLevelValues comes last because it needs both to place the vehicle at the spawn point.
void GameManager::awake() {
    engine::Prefs& prefs = engine().prefs();
    // Test mode overwrites the stored choices themselves, before they are read below, so the
    // change outlasts this run's fields.
    if (testMode) {
        prefs.setInt("Level", 1);
        prefs.setInt("Vehicle", 1);
    }
    levelNo = storedChoice("Level", Levels.size());
    vehicleNo = storedChoice("Vehicle", Vehicles.size());
    vehicle.reset(listEntry(Vehicles, vehicleNo, "Vehicles"));
    if (auto* v = vehicle.get()) v->setActive(true);
    if (auto* level = listEntry(Levels, levelNo, "Levels")) {
        level->setActive(true);
        levelManager.reset(level->getComponent<LevelManager>());
    }
    if (auto* v = vehicle.get()) playerCarController.reset(v->getComponent<engine::CarController>());
    // Control is switched on here, which is what makes drivenCar pick this car at the start.
    if (auto* controller = need(playerCarController, "playerCarController")) controller->canControl = true;
    if (auto* level = need(levelManager, "levelManager")) SetLevelValues(level);
}

void GameManager::SetLevelValues(LevelManager* mLevelManager) {
    if (!mLevelManager) return;
    // The countdown is set even when the spawn point or the vehicle is missing; only the placing
    // needs both.
    time = mLevelManager->levelTotalTime;
    auto* spawn = mLevelManager->spawnPoint.get();
    auto* v = vehicle.get();
    if (spawn && v) v->transform().setPositionAndRotation(spawn->transform().position(), spawn->transform().rotation());
}

void GameManager::start() {
    if (auto* handler = need(cameraHandler, "cameraHandler")) handler->ShowGameLevel();
}

void GameManager::update() {
    // Set by decide and not cleared here, so an outcome is reached once and the dialogue is not
    // shown again each frame.
    if (pauseUpdate) return;
    // A hazard stops the countdown but not the check, so gameOver or levelComplete can still end
    // the level afterwards.
    if (!pauseTime) TimeCounter();
    CheckLevelConditions();
}

void GameManager::TimeCounter() {
    if (gamePause) return;
    time -= engine().time().deltaTime;
    // The label cuts fractions off, so it reads "0:0" during the last second: at 0.5 the level
    // still runs, and it times out at 0 or below.
    if (auto* label = need(TimeText, "TimeText")) label->text = formatCountdown(time);
}

// Completion first, then time-up, then failure: a level completed in the frame its time
// runs out counts as completed.
void GameManager::CheckLevelConditions() {
    if (levelComplete) decide(LevelManager::LevelStatus::Complete);
    else if (time <= 0) decide(LevelManager::LevelStatus::TimeUp);
    else if (gameOver) decide(LevelManager::LevelStatus::Fail);
}

void GameManager::decide(LevelManager::LevelStatus outcome) {
    // The vehicle is silenced before the dialogue appears, whatever the outcome.
    if (auto* v = vehicle.get())
        if (auto* sound = v->getComponent<Vehicle>()) sound->SoundOff();
    if (auto* level = need(levelManager, "levelManager")) {
        // Stored before the dialogue is shown, since the dialogue is handed this level;
        // EngineSound and FailReasonText read the same status.
        level->levelStatus = outcome;
        if (auto* dialogue = need(levelCompleteDialogue, "levelCompleteDialogue")) dialogue->ShowDialogue(level);
    }
    // Set even when the level or dialogue is missing, or the next update would decide again.
    pauseUpdate = true;
}

// The second network's full-screen ad; none when no facade survives in this run.
void GameManager::showInterstitial(engine::Engine& engine) {
    if (VelaAds* vela = Ads::liveVela(engine)) vela->ShowInterstitial();
}

// Two things hold the game: a time scale of 0 stops whatever runs on scaled time, and gamePause
// makes TimeCounter return early. Resume must undo both.
void GameManager::Pause() {
    showInterstitial(engine());
    if (auto* audio = need(sounds, "sounds")) audio->SoundOff();
    engine().time().setTimeScale(0);
    gamePause = true;
    if (auto* panel = need(PauseDialogue, "PauseDialogue")) panel->setActive(true);
}

void GameManager::Resume() {
    if (auto* audio = need(sounds, "sounds")) audio->SoundOn();
    // The scale becomes 1 whatever it was before the pause.
    engine().time().setTimeScale(1);
    gamePause = false;
    if (auto* panel = need(PauseDialogue, "PauseDialogue")) panel->setActive(false);
}

// Leaving the level: normal speed first, so a pause or a slow motion does not carry over.
void GameManager::leaveFor(const std::string& scene, bool showAd, const char* state) {
    engine().time().setTimeScale(1);
    if (auto* loading = Loading.get()) loading->setActive(true);
    if (showAd) showInterstitial(engine());
    // Written before the load so that the next scene can read it.
    if (state) engine().prefs().setString("State", state);
    engine().loadScene(sceneInBuild(engine(), scene));
}

void GameManager::Restart() { leaveFor("Game Play", true, nullptr); }
// Home and Next open the same scene and differ in the "State" they store; Home is also the one
// exit that shows no ad.
void GameManager::Home() { leaveFor("Selection", false, "MainMenu"); }
void GameManager::Next() { leaveFor("Selection", true, "LevelSelection"); }

// Only raises the flag; CheckLevelConditions ends the level. With health 1, a hit of 1 leaves 0
// and fails, and a completion in the same frame still wins.
void GameManager::hitDamage(int value) {
    auto* level = need(levelManager, "levelManager");
    if (!level) return;
    level->playerCurrentHealth -= value;
    if (level->playerCurrentHealth <= 0) gameOver = true;
}

// Unlike the other overload, this one leaves gameOver alone even at zero health, so the level
// stays undecided during the close-up. Stopping the countdown keeps time from running out
// meanwhile, which would be reported as TimeUp instead of a failure.
void GameManager::hitDamage(int value, engine::Object* hurdle) {
    if (auto* level = need(levelManager, "levelManager")) level->playerCurrentHealth -= value;
    if (auto* handler = need(cameraHandler, "cameraHandler")) handler->ShowHurdle(hurdle);
    pauseTime = true;
}

void GameManager::AddCash(int mCash) { totalEarning += mCash; }

// Coins are counted twice on purpose: in this run's total, and in the economy's TempPoints, which
// is raised before its UpdateUI is called. The run's total grows even without an economy.
void GameManager::AddCoin(int mCoin) {
    totalPoints += mCoin;
    if (auto* economy = need(gameEconomy, "gameEconomy")) {
        economy->TempPoints += mCoin;
        economy->UpdateUI();
    }
}

void GameManager::UpdateUI() {
    auto* level = need(levelManager, "levelManager");
    if (!level) return;
    // Either label may be absent; the other is still written.
    if (auto* label = currentHealthText.get()) label->text = std::to_string(level->playerCurrentHealth);
    if (auto* label = totalHealthText.get()) label->text = std::to_string(level->playerTotalHealth);
}

// Both hitDamage versions share one operation name; the Overload helpers choose which function
// each entry means.
void GameManager::reflect(engine::Reflect<GameManager>& r) {
    r.field("testMode", &GameManager::testMode)
        .field("PauseDialogue", &GameManager::PauseDialogue)
        .field("levelCompleteDialogue", &GameManager::levelCompleteDialogue)
        .field("gameEconomy", &GameManager::gameEconomy)
        .field("cameraHandler", &GameManager::cameraHandler)
        .field("sounds", &GameManager::sounds)
        .field("playerCarController", &GameManager::playerCarController)
        .field("TimeText", &GameManager::TimeText)
        .field("currentHealthText", &GameManager::currentHealthText)
        .field("totalHealthText", &GameManager::totalHealthText)
        .field("Loading", &GameManager::Loading)
        .field("Vehicles", &GameManager::Vehicles)
        .field("Levels", &GameManager::Levels)
        .field("vehicle", &GameManager::vehicle)
        .field("levelManager", &GameManager::levelManager)
        .field("time", &GameManager::time)
        .field("totalPoints", &GameManager::totalPoints)
        .field("totalEarning", &GameManager::totalEarning)
        .field("levelNo", &GameManager::levelNo)
        .field("vehicleNo", &GameManager::vehicleNo)
        .field("levelComplete", &GameManager::levelComplete)
        .field("gameOver", &GameManager::gameOver)
        .field("gamePause", &GameManager::gamePause)
        .field("pauseUpdate", &GameManager::pauseUpdate)
        .field("pauseTime", &GameManager::pauseTime)
        .op("SetLevelValues", &GameManager::SetLevelValues)
        .op("Pause", &GameManager::Pause)
        .op("Resume", &GameManager::Resume)
        .op("Restart", &GameManager::Restart)
        .op("Home", &GameManager::Home)
        .op("Next", &GameManager::Next)
        .op("hitDamage", engine::Overload<int>{}(&GameManager::hitDamage))
        .op("hitDamage", engine::Overload<int, engine::Object*>{}(&GameManager::hitDamage))
        .op("AddCash", &GameManager::AddCash)
        .op("AddCoin", &GameManager::AddCoin)
        .op("UpdateUI", &GameManager::UpdateUI)
        .op("StartGame", &GameManager::StartGame)
        .op("taskdone", &GameManager::taskdone)
        .op("TimeCounter", &GameManager::TimeCounter)
        .op("CheckLevelConditions", &GameManager::CheckLevelConditions);
}

}  // namespace game
