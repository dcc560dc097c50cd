// Bus: a bus with several camera rigs; ChangeCamera shows the next rig in order and wraps
// round to the first.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class GameManager;

class Bus : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Bus";

    std::vector<engine::ObjectRef> Cameras;   // in cycling order
    int selectedCamera = 0;
    engine::ComponentRef<GameManager> gameManager;

    void ChangeCamera();
    void setArrayFalse(const std::vector<engine::ObjectRef>& mArray);

    static void reflect(engine::Reflect<Bus>& r);
};

}  // namespace game
