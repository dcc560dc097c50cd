// EventTrigger: calls its entries' events on pointer events over its object. Each entry
// names one kind of pointer event; its callback gets the pointer's screen position as two
// float arguments (x, y). Scene files: "triggers": [{"eventID": "Drag", "callback": [...]}].
#pragma once
#include <functional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };
std::span<const EnumName> enumNames(EventTriggerType);

class EventTrigger : public Behaviour, public PointerHandler {
public:
    static constexpr const char* kTypeName = "EventTrigger";

    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerDown;
        Event callback;   // (float x, float y)
        static void reflect(Reflect<Entry>& r);
    };
    std::vector<Entry> triggers;

    // Appends an entry whose callback runs `handler` with the pointer's position.
    void add(EventTriggerType type, std::function<void(glm::vec2)> handler);

    void pointerDown(const PointerData& p) override { fire(EventTriggerType::PointerDown, p); }
    void pointerUp(const PointerData& p) override { fire(EventTriggerType::PointerUp, p); }
    void pointerClick(const PointerData& p) override { fire(EventTriggerType::PointerClick, p); }
    bool handlesDrag() const override;
    void beginDrag(const PointerData& p) override { fire(EventTriggerType::BeginDrag, p); }
    void drag(const PointerData& p) override { fire(EventTriggerType::Drag, p); }
    void endDrag(const PointerData& p) override { fire(EventTriggerType::EndDrag, p); }

    static void reflect(Reflect<EventTrigger>& r);

private:
    void fire(EventTriggerType type, const PointerData& p);
};

}  // namespace engine
