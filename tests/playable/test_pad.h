// A flat test pad with one vehicle prefab on it, named "Car", in a fresh headless engine.
#pragma once
#include <memory>
#include <string>

#include "engine/core/engine.h"

namespace playable {

std::unique_ptr<engine::Engine> openPad(const std::string& prefab);

}  // namespace playable
