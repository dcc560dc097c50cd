// ZoneEvents: level data's hook on a trigger volume. When a collider whose object carries
// `tagName` enters, the `onEnter` bindings run; when one leaves, `onExit`. Levels use it
// to complete a task, start the task progress bar or call an elevator down.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/reflect.h"

namespace game {

class ZoneEvents : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ZoneEvents";

    std::string tagName = "Car";
    engine::Event onEnter;
    engine::Event onExit;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void reflect(engine::Reflect<ZoneEvents>& r);
};

}  // namespace game
