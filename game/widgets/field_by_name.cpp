/*
 * Checks that the field exists, then lets the engine convert and store the JSON value. Any error
 * text from the engine is reduced to false.
 */
#include "game/widgets/field_by_name.h"

namespace game {

namespace {
// Plain values only: nothing to resolve.
class PlainValues : public engine::FieldContext {
public:
    engine::Object* resolveObject(std::string_view, engine::Object*, std::string& error) override {
        error = "no references here";
        return nullptr;
    }
    // The context lives only for one write and keeps no queue, so a postponed step has to run at
    // once.
    void defer(std::function<void()> fix) override { fix(); }
};
}  // namespace

bool writeFieldByName(engine::Component& component, std::string_view name, const engine::Json& value) {
    if (!engine::findField(component, name).field) return false;
    PlainValues ctx;
    return engine::writeField(component, name, value, ctx).empty();
}

}  // namespace game
