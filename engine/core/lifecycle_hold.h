// LifecycleHold: while one lives, the objects and behaviours made in its engine wait for
// their awake and onEnable until their scene opens or the engine wakes their tree: how a
// scene is built before it is shown. Holds nest.
#pragma once

namespace engine {

class Engine;

class LifecycleHold {
public:
    explicit LifecycleHold(Engine& engine);
    ~LifecycleHold();
    LifecycleHold(const LifecycleHold&) = delete;
    LifecycleHold& operator=(const LifecycleHold&) = delete;

private:
    Engine& engine_;
    bool was_;
};

}  // namespace engine
