// LevelLoader: loads a scene in the background behind a progress bar. The engine switches
// to the scene by itself once it is built; until then the bar shows the load's progress
// each frame.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/slider.h"

namespace game {

class LevelLoader : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "LevelLoader";

    engine::ObjectRef loading;                   // the loading panel; optional
    engine::ComponentRef<engine::Slider> slider;   // the progress bar, 0..1
    float progressValue = 0;                     // the last progress shown

    void LoadLevel(std::string SceneName);

    static void reflect(engine::Reflect<LevelLoader>& r);

private:
    engine::Routine LoadAsynchronously(std::string SceneName);
};

}  // namespace game
