// Component: something attached to one object. Behaviour: a component with an enabled
// flag and the lifecycle hooks the engine calls (see engine.h for the frame order).
#pragma once
#include <coroutine>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/reflect.h"
#include "engine/core/routine.h"

namespace engine {

class Object;
class Engine;
class Transform;
class Collider;
struct Collision;
class Routine;
class Behaviour;

class Component {
public:
    virtual ~Component();
    Object& object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;
    const std::string& tag() const;
    Lifetime& lifetime() { return lifetime_; }
    bool removed() const { return removed_; }

    // Engine internals.
    virtual Behaviour* asBehaviour() { return nullptr; }   // the frame's walks: cheaper than a cast
    void attach(Object& owner) { object_ = &owner; }
    void markRemoved() { removed_ = true; }
    virtual void lifecycleRemoved() {}

private:
    Object* object_ = nullptr;
    bool removed_ = false;
    Lifetime lifetime_;
};

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // enabled and its object active in the hierarchy: the behaviour takes part in frames.
    bool isActiveAndEnabled() const;

    // Lifecycle hooks, all optional.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    // False for kinds with none of the three hooks above, which the frame's loops then
    // leave out (a level holds thousands of colliders).
    virtual bool actsInFrames() const { return true; }
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onDestroy() {}

    // Timed calls by operation name (resolved through the reflection registry).
    void invoke(std::string_view op, float delay);
    void invokeRepeating(std::string_view op, float delay, float interval);
    void cancelInvoke();
    void cancelInvoke(std::string_view op);
    bool isInvoking() const;
    bool isInvoking(std::string_view op) const;

    // Routines (C++20 coroutines returning Routine).
    void startRoutine(Routine routine);
    void stopAllRoutines();

    // Unset reference a behaviour needs: log "<Class>.<field> is not set" once, return null.
    template <class R>
    auto need(const R& ref, const char* field) -> decltype(ref.get());
    void reportMissing(const char* field);

    // Engine internals: lifecycle state.
    Behaviour* asBehaviour() final { return this; }
    bool awoken = false;
    bool started = false;
    bool live = false;   // last notified enabled-and-active state
    void lifecycleRemoved() override;

private:
    bool enabled_ = true;
    std::set<std::string, std::less<>> reported_;
};

template <class R>
auto Behaviour::need(const R& ref, const char* field) -> decltype(ref.get()) {
    auto* target = ref.get();
    if (!target) reportMissing(field);
    return target;
}

}  // namespace engine
