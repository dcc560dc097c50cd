/*
 * Passes a component's requests on to its object and, through that, to the engine and its
 * scheduler. The accessors need attach() to have set the object first. Timed calls and routines
 * are held by the scheduler under the behaviour's identity, so lifecycleRemoved() has it forget
 * them when the behaviour goes.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/reflect.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }
const std::string& Component::tag() const { return object_->tag(); }

void Behaviour::setEnabled(bool enabled) {
    // Setting the same value again stops here, so the engine hears only of real changes.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (Object* o = &object()) o->engine().enabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && object().activeInHierarchy() && !removed(); }

void Behaviour::invoke(std::string_view op, float delay) {
    Engine& e = engine();
    e.scheduler().invoke(*this, op, delay, e.time().time, e.log());
}

void Behaviour::invokeRepeating(std::string_view op, float delay, float interval) {
    Engine& e = engine();
    e.scheduler().invokeRepeating(*this, op, delay, interval, e.time().time, e.log());
}

void Behaviour::cancelInvoke() { engine().scheduler().cancel(*this); }
void Behaviour::cancelInvoke(std::string_view op) { engine().scheduler().cancel(*this, op); }
bool Behaviour::isInvoking() const { return engine().scheduler().isInvoking(*this); }
bool Behaviour::isInvoking(std::string_view op) const { return engine().scheduler().isInvoking(*this, op); }

void Behaviour::startRoutine(Routine routine) {
    Engine& e = engine();
    e.scheduler().start(*this, std::move(routine), e.time().time, e.time().frameCount);
}

void Behaviour::stopAllRoutines() { engine().scheduler().stopRoutines(*this); }

void Behaviour::reportMissing(const char* field) {
    // emplace gives false for a name already in the set, so a reference found missing in every
    // frame is logged once per behaviour and field.
    if (!reported_.emplace(field).second) return;
    const TypeInfo* info = registry().typeOf(*this);
    engine().log().write((info ? info->name : std::string("Behaviour")) + "." + field + " is not set on '" +
                         object().path() + "'");
}

void Behaviour::lifecycleRemoved() { engine().scheduler().forget(*this); }

}  // namespace engine
