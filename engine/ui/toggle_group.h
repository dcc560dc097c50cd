// ToggleGroup: makes its toggles exclusive: at most one is on. When the scene starts with
// several on, only the first in scene order keeps on; with none on, none is forced on.
// Unless allowSwitchOff, pressing the toggle that is on leaves it on.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    static constexpr const char* kTypeName = "ToggleGroup";

    bool allowSwitchOff = false;

    // Called by the toggles.
    void join(Toggle& toggle);
    void leave(Toggle& toggle);
    void turnedOn(Toggle& toggle);   // the others go off

    void start() override;
    static void reflect(Reflect<ToggleGroup>& r);

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
