/*
 * Routes pointer events to the entries that ask for them. Handlers added in code are wrapped as
 * event listeners, so they share one path with callbacks filled in through reflection: fire passes
 * the position as two floats, and the wrapper turns them back into a vector.
 */
#include "engine/ui/event_trigger.h"

#include <algorithm>
#include "engine/core/object.h"

namespace engine {

namespace {
// The numbers follow the order of EventTriggerType and must change with it.
constexpr EnumName kTypes[] = {{"PointerDown", 0}, {"PointerUp", 1}, {"PointerClick", 2},
                               {"BeginDrag", 3},   {"Drag", 4},      {"EndDrag", 5}};

bool isDrag(EventTriggerType t) {
    return t == EventTriggerType::BeginDrag || t == EventTriggerType::Drag || t == EventTriggerType::EndDrag;
}
}  // namespace

std::span<const EnumName> enumNames(EventTriggerType) { return kTypes; }

void EventTrigger::add(EventTriggerType type, std::function<void(glm::vec2)> handler) {
    Entry entry;
    entry.eventID = type;
    entry.callback.addListener([h = std::move(handler)](std::span<const Arg> args) {
        glm::vec2 at(0);
        // Reads at most two arguments; a missing one, or one that is no float, leaves its
        // coordinate at 0.
        for (std::size_t i = 0; i < std::min<std::size_t>(args.size(), 2); ++i)
            if (auto v = ArgAs<float>::from(args[i])) at[static_cast<glm::length_t>(i)] = *v;
        h(at);
    });
    triggers.push_back(std::move(entry));
}

bool EventTrigger::handlesDrag() const {
    // Worked out from the current entries on each call, so adding one drag entry is enough to
    // change the answer.
    return std::any_of(triggers.begin(), triggers.end(), [](const Entry& e) { return isDrag(e.eventID); });
}

void EventTrigger::fire(EventTriggerType type, const PointerData& p) {
    const Arg at[] = {Arg(p.position.x), Arg(p.position.y)};
    // By index, on a copy: a callback may add entries.
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) {
            // Growing the vector would move the stored event while it runs. The loop rereads the
            // size, so an entry of the same type added by a callback fires in this pass too.
            Event callback = triggers[i].callback;
            callback.invoke(at);
        }
}

void EventTrigger::Entry::reflect(Reflect<Entry>& r) {
    r.field("eventID", &Entry::eventID).field("callback", &Entry::callback);
}

void EventTrigger::reflect(Reflect<EventTrigger>& r) { r.field("triggers", &EventTrigger::triggers); }

}  // namespace engine
