// ScenarioSteps: the step and expectation kinds a scenario file may use. The runner knows
// the engine-core kinds; modules add theirs (physics: trigger, collide, place, drive; the
// UI: pointer, and the position of UI objects; ads: ads, adLog) through the same table.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/reflect.h"

namespace engine {

class Engine;

// Runs one step (or checks one expectation) on `engine`. Returns empty on success, else
// what went wrong: for an expectation "<what was expected>, got <what>".
// `refs` resolves "@path" references at once in the open scene.
using ScenarioHandler = std::function<std::string(const Json& step, Engine& engine, FieldContext& refs)>;

class ScenarioSteps {
public:
    void addStep(std::string kind, ScenarioHandler handler) { steps_[std::move(kind)] = std::move(handler); }
    void addExpect(std::string kind, ScenarioHandler handler) { expects_[std::move(kind)] = std::move(handler); }
    const ScenarioHandler* step(const std::string& kind) const { return lookup(steps_, kind); }
    const ScenarioHandler* expect(const std::string& kind) const { return lookup(expects_, kind); }
    const std::map<std::string, ScenarioHandler>& steps() const { return steps_; }
    const std::map<std::string, ScenarioHandler>& expects() const { return expects_; }
    // The kinds of `defaults` this table has not been given yet: a module's own handler for
    // a core kind (the UI's "position" of a UI object) stays.
    void addDefaults(const ScenarioSteps& defaults) {
        steps_.insert(defaults.steps_.begin(), defaults.steps_.end());
        expects_.insert(defaults.expects_.begin(), defaults.expects_.end());
    }

private:
    static const ScenarioHandler* lookup(const std::map<std::string, ScenarioHandler>& table, const std::string& kind) {
        auto it = table.find(kind);
        return it == table.end() ? nullptr : &it->second;
    }
    std::map<std::string, ScenarioHandler> steps_, expects_;
};

// Every step kind, by default handlers; a module adds to it from its install function.
ScenarioSteps& scenarioSteps();

}  // namespace engine
