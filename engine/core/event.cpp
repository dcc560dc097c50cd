/*
 * Fires an event's bindings and then its listeners, and converts bindings from and to scene JSON.
 * Reading fills one slot per array entry and leaves the target to a callback given to
 * readReference(), which checks the op against the component's type and stores the handles.
 * invoke() looks those handles up on each call, so a binding whose object is gone is skipped, and
 * a problem reported by an op goes to the log.
 */
#include "engine/core/event.h"

#include "engine/core/engine.h"

namespace engine {

namespace {

// Serves bindings without a live component; an empty result means success, anything else is the
// problem text for the log.
std::string callObjectOp(Object& object, const std::string& op, std::span<const Arg> args) {
    if (op == "SetActive" && args.size() == 1) {
        if (auto on = ArgAs<bool>::from(args[0])) {
            object.setActive(*on);
            return {};
        }
    }
    return "no operation '" + op + "' on object '" + object.path() + "'";
}

}  // namespace

void Event::invoke(std::span<const Arg> value) const {
    // Copies: a call may change the bindings or listeners of this very event.
    std::vector<Binding> bound = bindings;
    for (const Binding& b : bound) {
        // The flag decides, not the vector's size: a binding read with "args": [] calls its op
        // with no arguments even if the event carries a value.
        std::span<const Arg> args = b.fixedArgs ? std::span<const Arg>(b.args) : value;
        Object* object = b.object.get();
        if (!object) continue;   // target destroyed
        std::string problem = b.component.alive() ? callOp(*b.component.get(), b.op, args)
                                                  : callObjectOp(*object, b.op, args);
        if (!problem.empty()) object->engine().log().write("Event: " + problem);
    }
    std::vector<Listener> listeners = listeners_;
    for (const Listener& l : listeners) l(value);
}

bool Codec<Event>::read(const Json& v, Event& out, FieldContext& ctx) {
    if (!v.is_array()) return readFailed(ctx, "an array of {target, op}", v);
    // Sized once up front, because the callbacks below hold pointers to the elements, which a
    // reallocation would break. An entry rejected in this loop keeps its slot with no object set,
    // and invoke() passes over it.
    out.bindings.assign(v.size(), {});
    Replaceable filling(ctx, &out.bindings);
    bool ok = true;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Json& entry = v[i];
        Event::Binding& b = out.bindings[i];
        if (!entry.is_object() || !entry.contains("target") || !entry.contains("op") || !entry["op"].is_string()) {
            ok = readFailed(ctx, "{\"target\": \"@path\", \"op\": \"Name\"}", entry);
            continue;
        }
        b.op = entry["op"].get<std::string>();
        if (entry.contains("arg") || entry.contains("args")) {
            b.fixedArgs = true;
            // "args" wins when both are present; a lone "arg": 1 becomes [1].
            Json args = entry.contains("args") ? entry["args"] : Json::array({entry["arg"]});
            if (!args.is_array()) {
                ok = readFailed(ctx, "an array of arguments", args);
                continue;
            }
            b.args.assign(args.size(), {});
            Replaceable fillingArgs(ctx, &b.args);
            for (std::size_t a = 0; a < args.size(); ++a) ok = readArg(args[a], b.args[a], ctx) && ok;
        }
        Event::Binding* slot = &b;
        std::size_t arity = b.args.size();
        bool fixed = b.fixedArgs;
        ok = readReference(entry["target"], ctx,
                           [slot, arity, fixed](Object& target, const std::string& typeName) -> std::string {
                               slot->object.reset(&target);
                               if (typeName.empty()) return {};
                               Component* c = componentOfType(target, typeName, [](Object&) { return nullptr; });
                               if (!c) return "no " + typeName + " component";
                               const TypeInfo* info = registry().typeOf(*c);
                               if (!info || !info->hasOp(slot->op))
                                   return "no operation '" + slot->op + "' on " + typeName;
                               // With the event's own value the argument count is unknown until
                               // invoke(), so only the op's name is checked then.
                               if (fixed && !info->op(slot->op, arity))
                                   return typeName + "." + slot->op + " does not take " + std::to_string(arity) + " argument(s)";
                               slot->component.reset(c);
                               return {};
                           }) && ok;
    }
    return ok;
}

Json Codec<Event>::write(const Event& e) {
    Json out = Json::array();
    for (const Event::Binding& b : e.bindings) {
        Json entry{{"target", referenceJson(b.object.get(), b.component.get())}, {"op", b.op}};
        out.push_back(entry);
    }
    return out;
}

}  // namespace engine
