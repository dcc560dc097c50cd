// The tween module: adds the TweenSystem to an engine.
#pragma once

namespace engine {

class Engine;

void installTween(Engine& engine);   // idempotent

}  // namespace engine
