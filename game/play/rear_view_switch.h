// RearViewSwitch: shows the rear-view panel while the car being driven is in reverse and
// hides it when it leaves reverse (through the UI manager, so its timed hide at the start
// still applies). Only the driven car's rear camera draws, and only while the panel shows.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class GameManager;

class RearViewSwitch : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "RearViewSwitch";
    static constexpr const char* kCameraName = "Rear Camera";   // the child of each vehicle

    engine::ComponentRef<GameManager> gameManager;

    void update() override;
    static void reflect(engine::Reflect<RearViewSwitch>& r);

private:
    void aim(engine::Object* car, bool shown);   // the camera of `car` on, the last one's off

    bool reversing_ = false;
    engine::ObjectRef camera_;
};

}  // namespace game
