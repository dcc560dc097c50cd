// UIManager: the level's switchboard for the parking progress bar and the rear view. The
// bar is hidden before the first frame so that only the parking bay shows it.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class Text;
class Button;
}  // namespace engine

namespace game {

class UIManager : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "UIManager";

    engine::ComponentRef<engine::Text> TimeText;
    engine::ComponentRef<engine::Text> currentHealthText;
    engine::ComponentRef<engine::Text> totalHealthText;
    engine::ObjectRef parkingProgessBar;
    engine::ComponentRef<engine::Button> liftUpButton;
    engine::ComponentRef<engine::Button> liftDownButton;
    engine::ComponentRef<engine::Button> carSwitchButton;
    engine::ObjectRef rearView;
    // Class-wide, kept by the engine: one per run.
    static engine::ComponentRef<UIManager>& instance(engine::Engine& engine);

    // The held one, else the first in the open scene; null when the scene has none.
    static UIManager* Instance(engine::Engine& engine);

    void ShowParkingProgress();
    void HideParkingProgress();
    void ShowRearView();
    void HideRearView();
    void UpdateUI() {}

    void start() override;
    static void reflect(engine::Reflect<UIManager>& r);
};

}  // namespace game
