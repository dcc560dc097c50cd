// The animation module: registers the Animation component and adds the system that
// advances animation players each frame.
#pragma once

namespace engine {

class Engine;

void registerAnimTypes();           // the "Animation" component type
void installAnim(Engine& engine);   // the AnimSystem

}  // namespace engine
