// MainMenu: the main menu page. Next (its button, or Return released) goes on to the
// vehicle selection; Back, MoreApps and RateUs are bound in the scene but do nothing.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/menus/page_keys.h"
#include "game/menus/selection_manager.h"

namespace game {

class MainMenu : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "MainMenu";

    engine::ComponentRef<SelectionManager> selectionManager;
    engine::ObjectRef loading;   // optional

    void onEnable() override { keys_.opened(engine()); }
    void update() override;

    void Next();
    void Back() {}
    void MoreApps() {}
    void RateUs() {}

    static void reflect(engine::Reflect<MainMenu>& r);

private:
    PageKeys keys_;
};

}  // namespace game
