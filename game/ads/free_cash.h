// FreeCash: the free-cash button. A press plays the second network's rewarded video; a
// video watched to the end pays Cash through the economy. The button hides for 90 scaled
// seconds from the press, whatever the video's result.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/ui/button.h"

namespace game {

class GameEconomy;

class FreeCash : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "FreeCash";
    static constexpr float kButtonHiddenSeconds = 90;

    int Cash = 0;
    engine::ComponentRef<GameEconomy> gameEconomy;

    void awake() override;
    void start() override;
    void ShowAd();
    void ShowButton();

    static void reflect(engine::Reflect<FreeCash>& r);

private:
    void HandleShowResult(int result);   // failed 0, skipped 1, finished 2

    engine::ComponentRef<engine::Button> m_Button;
    std::string placementId = "rewardedVideo";
    float timeLeft = 0;   // nothing reads or writes it
};

}  // namespace game
