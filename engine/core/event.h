// Event: what a button click, a toggle change or a pointer event calls. Bindings come from
// the scene file ({"target": "@Obj#Type", "op": "Name", "arg": 1}); listeners are added by
// code. removeAllListeners() removes only the code-added ones.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/reflect.h"

namespace engine {

class Log;

class Event {
public:
    struct Binding {
        ObjectRef object;                   // target object (ops "SetActive" on an object)
        ComponentRef<Component> component;  // target component, when one was named
        std::string op;
        std::vector<Arg> args;              // fixed arguments; none: the event's own value
        bool fixedArgs = false;
    };
    using Listener = std::function<void(std::span<const Arg>)>;

    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void addListener(std::function<void()> listener) {
        listeners_.push_back([l = std::move(listener)](std::span<const Arg>) { l(); });
    }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // Calls every binding then every listener. Problems are logged, never thrown.
    void invoke(std::span<const Arg> value = {}) const;
    void invoke(const Arg& value) const { invoke(std::span<const Arg>(&value, 1)); }

    std::vector<Binding> bindings;

private:
    std::vector<Listener> listeners_;
};

template <>
struct Codec<Event> {
    static bool read(const Json& v, Event& out, FieldContext& ctx);
    static Json write(const Event& e);
};

}  // namespace engine
