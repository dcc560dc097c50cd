// The scenario step and expectation kinds that need only the engine core: frames, advance,
// key, tilt (an accelerometer reading in g, held until the next tilt), call, set, load,
// random, and the expectations on texts, flags, prefs, fields, objects, scene, time scale,
// positions and scales.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/scenario_steps.h"

namespace engine {

void addEngineScenarioSteps(ScenarioSteps& table);

// The object a step names by path (with or without a leading '@'); null with `problem` set.
Object* stepObject(Engine& engine, const Json& path, std::string& problem);
// A position or scale expectation (`approx` + `tol`, or an `axis`) checked against `at`.
std::string compareVector(const Json& expectation, glm::vec3 at);
// The component "@path#Type" names (or the first registered component on "@path").
Component* stepComponent(Engine& engine, const Json& ref, std::string& problem);

}  // namespace engine
