// GameOver: a second result panel. When first shown it reads the last level's figures and
// outcome from the store, plays the outcome's sound and grows the outcome's panel in.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace game {

class GameOver : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "GameOver";

    engine::ObjectRef LevelClear;
    engine::ObjectRef levelFailed;
    engine::ObjectRef TimeUp;
    engine::ObjectRef NextButton;
    engine::ComponentRef<engine::AudioSource> LevelCompleteSound;
    engine::ComponentRef<engine::AudioSource> LevelFailedSound;
    engine::ObjectRef Stars;
    engine::ComponentRef<engine::Text> EarningText;
    engine::ComponentRef<engine::Text> PointsText;
    engine::ComponentRef<engine::Text> TimeText;

    void RestartLevel();
    void MainMenu();
    void NextLevel();   // the stored level + 1

    void start() override;
    static void reflect(engine::Reflect<GameOver>& r);

private:
    void showFigures();
    void showFailed(const engine::ObjectRef& panel);
    void showCleared();
    void growPanel(const engine::ObjectRef& panel);

    float animationSpeed = 0.1f;
};

}  // namespace game
