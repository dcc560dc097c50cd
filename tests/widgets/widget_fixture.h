// A headless engine with tweens, and helpers to build small UI pieces for widget tests.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/tween/tween_module.h"
#include "engine/ui/text.h"
#include "game/widgets/widgets_types.h"

namespace testing_support {

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerWidgetsTypes();
        engine.log().setEcho(false);
        engine::installTween(engine);
    }
    engine::Object& object(const std::string& name) { return engine.scene().createObject(name); }
    engine::Text& label(const std::string& name, const std::string& text = "scene text") {
        auto& t = object(name).addComponent<engine::Text>();
        t.text = text;
        return t;
    }
    void seconds(float s) { engine.runFrames(static_cast<int>(s * 60 + 0.5f)); }
    static float scaleX(const engine::Object& o) { return o.transform().localScale().x; }

    engine::Engine engine;
};

}  // namespace testing_support
