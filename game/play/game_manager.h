// GameManager: directs one level run in the level scene. When created it activates the
// stored level and vehicle; each frame it counts the time down and decides, once, whether
// the level is complete, timed out or failed; the HUD's buttons pause, resume and leave.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "game/play/level_manager.h"

namespace engine {
class Text;
class CarController;
}  // namespace engine

namespace game {

class LevelCompleteDialogue;
class GameEconomy;
class CameraHandler;
class Sounds;

class GameManager : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "GameManager";

    bool testMode = false;
    engine::ObjectRef PauseDialogue;
    engine::ComponentRef<LevelCompleteDialogue> levelCompleteDialogue;
    engine::ComponentRef<GameEconomy> gameEconomy;
    engine::ComponentRef<CameraHandler> cameraHandler;
    engine::ComponentRef<Sounds> sounds;
    engine::ComponentRef<engine::CarController> playerCarController;
    engine::ComponentRef<engine::Text> TimeText;
    engine::ComponentRef<engine::Text> currentHealthText;
    engine::ComponentRef<engine::Text> totalHealthText;
    engine::ObjectRef Loading;
    std::vector<engine::ObjectRef> Vehicles;
    std::vector<engine::ObjectRef> Levels;
    engine::ObjectRef vehicle;
    engine::ComponentRef<LevelManager> levelManager;
    float time = 0;
    int totalPoints = 0;
    int totalEarning = 0;
    int levelNo = 0;
    int vehicleNo = 0;
    bool levelComplete = false;
    bool gameOver = false;
    bool gamePause = false;
    // Class-wide, kept by the engine: one per run.
    static engine::ComponentRef<GameManager>& instance(engine::Engine& engine);

    // The held one, else the first in the open scene, else a new one on "gameManager".
    static GameManager& Instance(engine::Engine& engine);
    // The second network's full-screen ad, when a facade lives.
    static void showInterstitial(engine::Engine& engine);

    void SetLevelValues(LevelManager* mLevelManager);   // countdown start and spawn pose
    void Pause();
    void Resume();
    void Restart();
    void Home();
    void Next();
    void hitDamage(int value);                           // fails the level at no health
    void hitDamage(int value, engine::Object* hurdle);   // hazard close-up, failure 7 s later
    void AddCash(int mCash);
    void AddCoin(int mCoin);
    void UpdateUI();                                     // the health labels
    void StartGame() {}
    void taskdone(engine::Component*) {}
    void TimeCounter();
    void CheckLevelConditions();

    void awake() override;
    void start() override;
    void update() override;
    static void reflect(engine::Reflect<GameManager>& r);

private:
    int storedChoice(const char* key, std::size_t count);
    engine::Object* listEntry(const std::vector<engine::ObjectRef>& list, int number, const char* field);
    void decide(LevelManager::LevelStatus outcome);
    void leaveFor(const std::string& scene, bool showAd, const char* state);   // state: null keeps "State"

    bool pauseUpdate = false;   // the outcome is decided
    bool pauseTime = false;     // a hazard was hit: the countdown stops for good
};

}  // namespace game
