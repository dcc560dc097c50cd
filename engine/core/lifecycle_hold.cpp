/*
 * Raises the engine's loading flag and later restores the saved value, so an inner hold leaves an
 * outer one in force.
 */
#include "engine/core/lifecycle_hold.h"

#include "engine/core/engine.h"

namespace engine {

LifecycleHold::LifecycleHold(Engine& engine) : engine_(engine), was_(engine.loading_) { engine.loading_ = true; }

LifecycleHold::~LifecycleHold() { engine_.loading_ = was_; }

}  // namespace engine
