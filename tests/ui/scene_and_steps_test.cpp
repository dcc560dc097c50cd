/*
 * Exercises the routes from JSON into the UI: a scene file read by the loader, a rect applied to
 * one object, and scenario steps that click or send pointer events. A step is looked up in the
 * handler table and answers with text, where an empty string means success and other text says
 * what was wrong. A click step presses its button at once, while pointer steps queue events, so a
 * frame has to run before their effect can be checked.
 */
#include <gtest/gtest.h>

#include "engine/core/scenario_steps.h"
#include "engine/core/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/ui_steps.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// Resolves paths and runs deferred fixes on the spot, so an object that a field refers to has to
// exist before the field is applied. It keeps a reference to the engine, which must outlive it.
struct Immediate : FieldContext {
    Engine& engine;
    explicit Immediate(Engine& e) : engine(e) {}
    Object* resolveObject(std::string_view path, Object*, std::string&) override { return engine.find(path); }
    void defer(std::function<void()> fix) override { fix(); }
};

class SceneAndStepsTest : public UiFixture {
protected:
    // The step's kind is the key among its keys that names a step.
    std::string run(const Json& step) {
        // A step without a "click" key is taken for a pointer step, so testing another kind needs
        // a further case here.
        std::string kind = step.contains("click") ? "click" : "pointer";
        const ScenarioHandler* handler = scenarioSteps().step(kind);
        return handler ? (*handler)(step, engine, refs) : "no step " + kind;
    }
    // Shared by the run() calls of a test. The base fixture is constructed first, so the engine it
    // binds to already exists.
    Immediate refs{engine};
};

TEST_F(SceneAndStepsTest, SceneFileRectAndControls) {
    Json doc = Json::parse(R"({"name": "Menu", "objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Play", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                    "anchoredPosition": [-20, 20], "sizeDelta": [160, 80]},
           "components": [{"type": "Image", "color": [0, 0, 1, 1], "fillAmount": 0.5, "fillMethod": "Radial360"},
                          {"type": "Button", "interactable": false},
                          {"type": "EventTrigger", "triggers": [{"eventID": "Drag", "callback": []}]}]}]}]})");
    std::vector<std::string> errors;
    SceneLoader loader(engine, CURBSIDE_SOURCE_DIR "/assets");
    auto scene = loader.loadJson(doc, "menu.json", CURBSIDE_TEST_DIR, errors);
    ASSERT_TRUE(scene) << (errors.empty() ? "" : errors.front());
    engine.openScene(std::move(scene));
    // The fixture's own Canvas has no Play child, so this path can only resolve in the loaded
    // scene.
    Object* play = engine.find("Canvas/Play");
    ASSERT_TRUE(play);
    auto* rect = play->getComponent<RectTransform>();
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(-20, 20));
    EXPECT_EQ(rect->sizeDelta, glm::vec2(160, 80));
    EXPECT_EQ(play->getComponent<Image>()->fillMethod, FillMethod::Radial360);
    EXPECT_FALSE(play->getComponent<Button>()->interactable);
    // The callback list is empty, so listing the event is enough to make the trigger handle drags.
    EXPECT_TRUE(play->getComponent<EventTrigger>()->handlesDrag());
    // At scale 1 the bottom-right corner is 1280 - 20 = 1260 across and 20 up.
    EXPECT_EQ(screenRect(*rect).corners()[1], glm::vec2(1260, 20));
}

TEST_F(SceneAndStepsTest, BadRectIsOneClearProblem) {
    struct Case { const char* rect; const char* problem; };
    const Case cases[] = {{R"({"anchorMin": [0, 0], "size": [1, 1]})", "unknown rect field 'size'"},
                          {R"({"pivot": "middle"})", "expected [x,y], got a string"},
                          {R"([1, 2])", "expected an object"}};
    for (auto [text, problem] : cases) {
        Object& o = engine.scene().createObject("O");
        // Errors collect in the context, so each case gets a new one to be able to expect exactly
        // one.
        Immediate ctx(engine);
        EXPECT_FALSE(applyRect(o, Json::parse(text), ctx)) << text;
        ASSERT_EQ(ctx.errors.size(), 1u) << text;
        EXPECT_NE(ctx.errors[0].find(problem), std::string::npos) << ctx.errors[0];
    }
}

TEST_F(SceneAndStepsTest, ClickStepNeedsAnActiveInteractableButton) {
    Object& pause = element("Pause", {100, 100}, {50, 50});
    auto& button = pause.addComponent<Button>();
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });
    EXPECT_EQ(run({{"click", "Canvas/Pause"}}), "");
    EXPECT_EQ(clicks, 1) << "pressed at once";
    EXPECT_EQ(run({{"click", "@Canvas/Pause"}}), "") << "a path written as a reference";
    EXPECT_EQ(clicks, 2);
    button.interactable = false;
    EXPECT_EQ(run({{"click", "Canvas/Pause"}}), "an interactable button at 'Canvas/Pause', got one that is not");
    // Restored so that the next refusal can only come from the object being inactive.
    button.interactable = true;
    pause.setActive(false);
    EXPECT_EQ(run({{"click", "Canvas/Pause"}}), "an active button at 'Canvas/Pause', got an inactive one");
    EXPECT_EQ(run({{"click", "Canvas/Nope"}}), "a button at 'Canvas/Nope', got no object");
    EXPECT_EQ(run({{"click", "Canvas"}}), "a button at 'Canvas', got an object without one");
    EXPECT_EQ(clicks, 2);
}

TEST_F(SceneAndStepsTest, PointerStepIsDeliveredInTheNextFrame) {
    int clicks = 0;
    element("Go", {640, 600}, {100, 50}).addComponent<Button>().onClick.addListener([&] { ++clicks; });
    EXPECT_EQ(run({{"pointer", "down"}, {"at", {640, 600}}}), "");
    EXPECT_EQ(run({{"pointer", "up"}, {"at", {640, 600}}}), "");
    EXPECT_EQ(clicks, 0);
    // Both events are waiting by now, so this one frame delivers the press and the release, which
    // make one click.
    engine.frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(run({{"pointer", "down"}, {"at", {640, 600}}, {"finger", 2}}), "");
    engine.frame();
    EXPECT_TRUE(engine.system<UiSystem>()->router().pressing(2));
    // Refused in turn: an unknown phase, a position with one number, and finger 0.
    EXPECT_NE(run({{"pointer", "press"}, {"at", {1, 2}}}), "");
    EXPECT_NE(run({{"pointer", "down"}, {"at", {1}}}), "");
    EXPECT_NE(run({{"pointer", "down"}, {"at", {1, 2}}, {"finger", 0}}), "");
}

}  // namespace
}  // namespace ui_test
