/*
 * Connects a child button to a rewarded video and turns the video's outcome into money. start()
 * finds the button and hooks its click to ShowAd(), which hides it and sets two independent things
 * going. The ad client's callback ends in HandleShowResult(), while a delayed call ends in
 * ShowButton().
 */
#include "game/ads/free_cash.h"

#include "engine/ads/ad_clients.h"
#include "engine/ads/ads_module.h"
#include "engine/core/engine.h"
#include "game/garage/game_economy.h"

namespace game {

// The network is in place before any press: a press arrives while the UI system runs.
void FreeCash::awake() { engine::installAds(engine()); }

void FreeCash::start() {
    m_Button.reset(object().getComponentInChildren<engine::Button>());
    if (!m_Button) return;
    m_Button->onClick.addListener([self = engine::ComponentRef<FreeCash>(this)] {
        if (FreeCash* f = self.get()) f->ShowAd();
    });
}

void FreeCash::ShowAd() {
    engine::Button* button = m_Button.get();
    if (!button) return;   // no button below it: this behaviour never reacts
    engine::ShowOptions options;
    // The callback holds a ComponentRef, not `this`, because the result may come after the
    // component is gone; it is then dropped.
    options.resultCallback = [self = engine::ComponentRef<FreeCash>(this)](engine::ShowResult result) {
        if (FreeCash* f = self.get()) f->HandleShowResult(static_cast<int>(result));
    };
    engine::adClients(engine()).second().show(placementId, options);
    button->object().setActive(false);
    // The call is made by name, so the string has to match the one reflect() registers for
    // ShowButton.
    invoke("ShowButton", kButtonHiddenSeconds);
}

void FreeCash::HandleShowResult(int result) {
    switch (static_cast<engine::ShowResult>(result)) {
        case engine::ShowResult::Failed: engine().log().write("Video Failed"); break;
        case engine::ShowResult::Skipped: engine().log().write("Video Skipped"); break;
        case engine::ShowResult::Finished:
            engine().log().write("Video Finished");
            // Only a finished video reaches this line; failed and skipped ones are just logged.
            if (GameEconomy* economy = need(gameEconomy, "gameEconomy")) economy->AddEarning(Cash);
            break;
    }
}

void FreeCash::ShowButton() {
    if (engine::Button* button = m_Button.get()) button->object().setActive(true);
}

void FreeCash::reflect(engine::Reflect<FreeCash>& r) {
    r.field("Cash", &FreeCash::Cash)
        .field("gameEconomy", &FreeCash::gameEconomy)
        .field("m_Button", &FreeCash::m_Button)
        .field("placementId", &FreeCash::placementId)
        .field("timeLeft", &FreeCash::timeLeft)
        .op("ShowAd", &FreeCash::ShowAd)
        .op("HandleShowResult", &FreeCash::HandleShowResult)
        .op("ShowButton", &FreeCash::ShowButton);
}

}  // namespace game
