// RateUsDialogue: asks for a store rating. It opens by itself from level 4 on until the
// player has pressed rate ("RateUs" = 1); not now closes it for this visit only. It also
// opens the privacy policy and our developer page.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class RateUsDialogue : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "RateUsDialogue";
    static constexpr int kFirstLevelAsked = 4;

    engine::ObjectRef dialogue;   // the rating dialogue

    void start() override;

    void ShowRateUsDialogue();
    void HideRateUsDialogue();
    void NotNow() { HideRateUsDialogue(); }
    void RateUS();   // the dialogue stays open
    void ShowPrivacyPolicy();
    void ShowMoreGames();

    static void reflect(engine::Reflect<RateUsDialogue>& r);

private:
    void setShown(bool shown);
};

}  // namespace game
