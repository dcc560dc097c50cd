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
    // Writes a field by name as a scene file would ("@path" for a reference), private ones too.
    void setField(engine::Component& c, const std::string& field, const engine::Json& value) {
        struct Refs : engine::FieldContext {
            engine::Engine* e = nullptr;
            engine::Object* resolveObject(std::string_view path, engine::Object*, std::string& error) override {
                auto* o = e->find(path);
                if (!o) error = "no object";
                return o;
            }
            void defer(std::function<void()> fix) override { fix(); }
        } refs;
        refs.e = &engine;
        ASSERT_EQ(engine::writeField(c, field, value, refs), "") << field;
    }

    engine::Engine engine;
};

}  // namespace testing_support
