/*
 * Pumps device events through an InputDevices system, which is added to the engine on first use
 * and given the window on every call.
 */
#include "engine/input/input_module.h"

#include "engine/input/input_devices.h"

namespace engine {

void installInput(Engine& engine) {
    if (!engine.system<InputDevices>()) engine.addSystem(std::make_unique<InputDevices>());
}

void pumpEvents(Engine& engine, Window* window) {
    installInput(engine);
    InputDevices& devices = *engine.system<InputDevices>();
    devices.setWindow(window);
    devices.pump(engine);
}

}  // namespace engine
