/*
 * Holds the one handler table modules share, built on first use.
 */
#include "engine/core/scenario_steps.h"

namespace engine {

ScenarioSteps& scenarioSteps() {
    static ScenarioSteps table;
    return table;
}

}  // namespace engine
