// References for a scenario step run by hand in a test: "@path" names an object of the
// engine's open scene by its path, resolved at once.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/reflect.h"

namespace testing_support {

struct PathRefs : engine::FieldContext {
    explicit PathRefs(engine::Engine& e) : engine(e) {}
    engine::Object* resolveObject(std::string_view path, engine::Object*, std::string& error) override {
        engine::Object* o = engine.find(path);
        if (!o) error = "no object";
        return o;
    }
    void defer(std::function<void()> fix) override { fix(); }
    engine::Engine& engine;
};

}  // namespace testing_support
