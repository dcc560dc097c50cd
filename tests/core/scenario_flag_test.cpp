// The active and visible expectations of a scenario, written with or without "equals".
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scenario_runner.h"
#include "engine/core/scenario_steps.h"
#include "tests/support/path_refs.h"

namespace {
using namespace engine;

using Refs = testing_support::PathRefs;

// Panel is switched off but its child Button is not, which separates the two expectations:
// "active" reads an object's own flag, so Button still holds, while "visible" also depends on the
// parents, so Button fails. Without "equals" the expected value is true.
TEST(ScenarioFlag, ANamedFlagWithoutEqualsIsExpectedToHold) {
    registerCoreScenarioSteps();
    Engine engine;
    Object& panel = engine.scene().createObject("Panel");
    panel.addChild("Button");
    panel.setActive(false);
    struct Case {
        const char* expectation;
        bool holds;
    };
    // The handler returns a problem text, and an empty text means the expectation held.
    const Case cases[] = {
        {R"({"active": "Panel/Button"})", true},   {R"({"active": "Panel"})", false},
        {R"({"visible": "Panel/Button"})", false}, {R"({"visible": "Panel/Button", "equals": false})", true},
        {R"({"active": "Panel", "equals": false})", true},
    };
    Refs refs(engine);
    for (const Case& c : cases) {
        Json e = Json::parse(c.expectation);
        const ScenarioHandler* handler = scenarioSteps().expect(e.contains("active") ? "active" : "visible");
        // Stops before the null handler would be called below.
        ASSERT_TRUE(handler) << c.expectation;
        std::string problem = (*handler)(e, engine, refs);
        EXPECT_EQ(problem.empty(), c.holds) << c.expectation << ": " << problem;
    }
}

}  // namespace
