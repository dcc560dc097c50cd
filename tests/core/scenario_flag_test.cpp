// The active and visible expectations of a scenario, written with or without "equals".
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scenario_runner.h"
#include "engine/core/scenario_steps.h"

namespace {
using namespace engine;

struct Refs : FieldContext {
    explicit Refs(Engine& e) : engine(e) {}
    Object* resolveObject(std::string_view path, Object*, std::string& error) override {
        Object* o = engine.find(path);
        if (!o) error = "no object";
        return o;
    }
    void defer(std::function<void()> fix) override { fix(); }
    Engine& engine;
};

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
    const Case cases[] = {
        {R"({"active": "Panel/Button"})", true},   {R"({"active": "Panel"})", false},
        {R"({"visible": "Panel/Button"})", false}, {R"({"visible": "Panel/Button", "equals": false})", true},
        {R"({"active": "Panel", "equals": false})", true},
    };
    Refs refs(engine);
    for (const Case& c : cases) {
        Json e = Json::parse(c.expectation);
        const ScenarioHandler* handler = scenarioSteps().expect(e.contains("active") ? "active" : "visible");
        ASSERT_TRUE(handler) << c.expectation;
        std::string problem = (*handler)(e, engine, refs);
        EXPECT_EQ(problem.empty(), c.holds) << c.expectation << ": " << problem;
    }
}

}  // namespace
