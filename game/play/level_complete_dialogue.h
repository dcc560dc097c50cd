// LevelCompleteDialogue: the level's result. Opened once when the outcome is decided, it
// shows the completed or failed panel, pays the level's earning plus a time bonus into the
// economy, unlocks the next level on a first completion, and counts the figures up.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace game {

class GameManager;
class GameEconomy;
class LevelManager;

class LevelCompleteDialogue : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "LevelCompleteDialogue";

    engine::ComponentRef<GameManager> gameManager;
    engine::ComponentRef<GameEconomy> gameEconomy;
    engine::ComponentRef<LevelManager> levelManager;
    engine::ObjectRef dialogue;
    engine::ComponentRef<engine::AudioSource> levelCompleteSound;
    engine::ComponentRef<engine::AudioSource> levelFailSound;
    engine::ComponentRef<engine::AudioSource> coinCounterSound;
    engine::ObjectRef levelCompleteObj;
    engine::ObjectRef levelFailObj;
    engine::ComponentRef<engine::Text> TitleText;
    engine::ComponentRef<engine::Text> levelNoText;
    engine::ComponentRef<engine::Text> timeText;
    engine::ComponentRef<engine::Text> timeMinText;
    engine::ComponentRef<engine::Text> timeSecText;
    engine::ComponentRef<engine::Text> earningText;
    engine::ComponentRef<engine::Text> bonusText;
    engine::ComponentRef<engine::Text> totalText;

    void ShowDialogue(LevelManager* levelManager);

    static void reflect(engine::Reflect<LevelCompleteDialogue>& r);

private:
    int secondsTaken();
    void showOutcome(LevelManager& level);
    void unlockNextLevel();
    void countUp(engine::Text* label, int value);

    int time = 0;
    int earning = 0;
    int coins = 0;
    int bonus = 0;
    int total = 0;
};

}  // namespace game
