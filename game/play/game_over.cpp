/*
 * Shows the result of a finished level from stored preferences alone: the figures first, then the
 * panel, sound and button state that match the stored status. Whatever ends the level must
 * therefore write its values before this component starts. Clearing a level may also raise the
 * stored unlock count, and the buttons leave by loading a scene.
 */
#include "game/play/game_over.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/play/game_over_stars.h"

namespace game {

namespace {
void playIfSet(engine::Behaviour& owner, const engine::ComponentRef<engine::AudioSource>& sound, const char* field) {
    if (auto* source = owner.need(sound, field)) source->play();
}
}  // namespace

void GameOver::start() {
    showFigures();
    std::string status = engine().prefs().getString("LevelStatus", "");
    // Any other status, including none stored, shows the figures without a panel.
    if (status == "GameOver") showFailed(levelFailed);
    else if (status == "TimeUp") showFailed(TimeUp);
    else if (status == "LevelClear") showCleared();
}

void GameOver::showFigures() {
    engine::Prefs& prefs = engine().prefs();
    // Minutes and seconds are not padded: 125 shows as "2 : 5". A value that was not stored shows
    // as 0.
    int seconds = prefs.getInt("LevelTime", 0);
    if (auto* label = need(EarningText, "EarningText")) label->text = std::to_string(prefs.getInt("LevelEarning", 0));
    if (auto* label = need(PointsText, "PointsText")) label->text = std::to_string(prefs.getInt("LevelPoints", 0));
    if (auto* label = need(TimeText, "TimeText"))
        label->text = std::to_string(seconds / 60) + " : " + std::to_string(seconds % 60);
}

void GameOver::showFailed(const engine::ObjectRef& panel) {
    playIfSet(*this, LevelFailedSound, "LevelFailedSound");
    growPanel(panel);
    // A failed or timed-out level offers no way on to the next one.
    if (auto* next = need(NextButton, "NextButton")) next->setActive(false);
}

// This panel unlocks up to level 10 only, one level at a time.
void GameOver::showCleared() {
    engine::Prefs& prefs = engine().prefs();
    playIfSet(*this, LevelCompleteSound, "LevelCompleteSound");
    auto* holder = need(Stars, "Stars");
    // Without the holder or its GameOverStars the stars are skipped, but the unlock and the panel
    // below still happen.
    if (auto* stars = holder ? holder->getComponent<GameOverStars>() : nullptr)
        stars->ShowStars(prefs.getInt("LevelPoints", 0));
    int level = prefs.getInt("Level", 0);
    int unlocked = prefs.getInt("UnlockedLevels", 0);
    // Clearing level 3 with 3 unlocked makes it 4; replaying level 2 then changes nothing.
    // Clearing level 5 with 3 unlocked also gives just 4. Level 9 is the last that can unlock
    // another.
    if (level <= 9 && level >= unlocked) prefs.setInt("UnlockedLevels", unlocked + 1);
    growPanel(LevelClear);
}

// Activates the panel, then scales it to full size from whatever scale it has. animationSpeed is
// used twice, as the length of the tween and as the delay before it, so a larger value makes the
// panel both later and slower.
void GameOver::growPanel(const engine::ObjectRef& panel) {
    auto* o = panel.get();
    if (!o) return;
    o->setActive(true);
    engine::tweenScale(*o, {1, 1, 1}, animationSpeed).setDelay(animationSpeed);
}

void GameOver::RestartLevel() { engine().loadScene("Game Play"); }
void GameOver::MainMenu() { engine().loadScene("Main Menu"); }

void GameOver::NextLevel() {
    // Stored before the load because GameManager reads "Level" when the level scene wakes. A
    // number past the last level is not caught here: with 10 levels, 11 is stored and GameManager
    // clamps it back to 10.
    engine().prefs().setInt("Level", engine().prefs().getInt("Level", 0) + 1);
    engine().loadScene("Game Play");
}

void GameOver::reflect(engine::Reflect<GameOver>& r) {
    r.field("LevelClear", &GameOver::LevelClear)
        .field("levelFailed", &GameOver::levelFailed)
        .field("TimeUp", &GameOver::TimeUp)
        .field("NextButton", &GameOver::NextButton)
        .field("LevelCompleteSound", &GameOver::LevelCompleteSound)
        .field("LevelFailedSound", &GameOver::LevelFailedSound)
        .field("Stars", &GameOver::Stars)
        .field("EarningText", &GameOver::EarningText)
        .field("PointsText", &GameOver::PointsText)
        .field("TimeText", &GameOver::TimeText)
        .field("animationSpeed", &GameOver::animationSpeed)
        .op("RestartLevel", &GameOver::RestartLevel)
        .op("MainMenu", &GameOver::MainMenu)
        .op("NextLevel", &GameOver::NextLevel);
}

}  // namespace game
