// Registers the autopilot's types: the solution path data and the driver.
#pragma once

namespace game {

void registerAutopilotTypes();

}  // namespace game
