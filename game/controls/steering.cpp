#include "game/controls/steering.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

// The angle is unsigned; which half of the wheel the finger is on is taken from x apart.
float Steering::fingerAngle(glm::vec2 center, glm::vec2 point) {
    const glm::vec2 up(0, 1);
    glm::vec2 d = point - center;
    float m = std::sqrt(glm::dot(up, up) * glm::dot(d, d));
    if (m < 1e-15f) return 0;
    return std::acos(std::clamp(glm::dot(up, d) / m, -1.0f, 1.0f)) * kDegreesPerRadian;
}

void Steering::awake() { steeringWheelTexture.reset(object().getComponent<engine::Image>()); }

void Steering::update() {
    if (!steeringWheelRect) {
        if (!steeringWheelTexture) return;   // nothing to turn: the wheel never sets itself up
        SteeringWheelInit();
        // Without a rectangle set-up would run again each frame, adding handlers each time.
        if (!need(steeringWheelRect, "steeringWheelRect")) return;
        SteeringWheelEventsInit();
    }
    SteeringWheelControlling();
    input = GetSteeringWheelInput();
}

void Steering::onDisable() {
    input = 0;
    steeringWheelPressed = false;
}

void Steering::SteeringWheelInit() {
    engine::Object& wheel = steeringWheelTexture->object();
    steeringWheelGameObject.reset(&wheel);
    steeringWheelRect.reset(wheel.getComponent<engine::RectTransform>());
    steeringWheelCanvasGroup.reset(wheel.getComponent<engine::CanvasGroup>());
    // The pivot on the screen; pointer positions share its pixels on an overlay canvas.
    if (auto* rect = steeringWheelRect.get()) steeringWheelCenter = engine::screenRect(*rect).screenPoint({0, 0});
}

void Steering::SteeringWheelEventsInit() {
    auto* wheel = steeringWheelGameObject.get();
    eventTrigger.reset(wheel ? wheel->getComponent<engine::EventTrigger>() : nullptr);
    auto* trigger = need(eventTrigger, "eventTrigger");
    if (!trigger) return;
    // The trigger may outlive this behaviour: the handlers hold it by a handle.
    engine::Ref<Steering> self(this);
    trigger->add(engine::EventTriggerType::PointerDown, [self](glm::vec2 at) {
        if (auto* s = self.get()) s->pressed(at);
    });
    trigger->add(engine::EventTriggerType::Drag, [self](glm::vec2 at) {
        if (auto* s = self.get()) s->dragged(at);
    });
    trigger->add(engine::EventTriggerType::EndDrag, [self](glm::vec2) {
        if (auto* s = self.get()) s->released();
    });
}

// The press keeps the present angle: a wheel caught while springing back turns on from there.
void Steering::pressed(glm::vec2 at) {
    steeringWheelPressed = true;
    steeringWheelTouchPos = at;
    steeringWheelTempAngle = fingerAngle(steeringWheelCenter, at);
}

void Steering::dragged(glm::vec2 at) { steeringWheelTouchPos = at; }

void Steering::released() { steeringWheelPressed = false; }

void Steering::SteeringWheelControlling() {
    auto* wheel = steeringWheelGameObject.get();
    if (!wheel) return;
    if (!wheel->activeSelf()) wheel->setActive(true);
    if (steeringWheelPressed) {
        followFinger();
    } else if (steeringWheelAngle != 0) {
        if (std::abs(steeringWheelResetPosSpeed) > std::abs(steeringWheelAngle)) {
            // Snapped to the centre; the image shows it from the next frame on.
            steeringWheelAngle = 0;
            return;
        }
        returnToCentre();
    }
    wheel->transform().setLocalEulerAngles({0, 0, -steeringWheelAngle});
}

// On the right half clockwise motion raises the direction angle, on the left half it lowers
// it: adding on the right and subtracting on the left makes clockwise always positive.
void Steering::followFinger() {
    steeringWheelNewAngle = fingerAngle(steeringWheelCenter, steeringWheelTouchPos);
    if (glm::distance(steeringWheelTouchPos, steeringWheelCenter) > steeringWheelCenterDeadZoneRadius) {
        float diff = steeringWheelNewAngle - steeringWheelTempAngle;
        steeringWheelAngle += steeringWheelTouchPos.x > steeringWheelCenter.x ? diff : -diff;
    }
    // Not std::clamp: scene data may give a negative maximum, which it must not be handed.
    if (steeringWheelAngle > steeringWheelMaximumsteerAngle) steeringWheelAngle = steeringWheelMaximumsteerAngle;
    else if (steeringWheelAngle < -steeringWheelMaximumsteerAngle) steeringWheelAngle = -steeringWheelMaximumsteerAngle;
    // Taken inside the dead zone too, so a finger leaving it does not make the wheel jump.
    steeringWheelTempAngle = steeringWheelNewAngle;
}

void Steering::returnToCentre() {
    steeringWheelAngle += steeringWheelAngle > 0 ? -steeringWheelResetPosSpeed : steeringWheelResetPosSpeed;
}

float Steering::GetSteeringWheelInput() {
    float hundredths = steeringWheelAngle / steeringWheelMaximumsteerAngle * 100.0f;
    return std::nearbyint(hundredths) / 100.0f;   // the default rounding mode: halves to even
}

bool Steering::isSteeringWheelPressed() { return steeringWheelPressed; }

void Steering::reflect(engine::Reflect<Steering>& r) {
    r.field("steeringWheelGameObject", &Steering::steeringWheelGameObject)
        .field("steeringWheelTexture", &Steering::steeringWheelTexture)
        .field("input", &Steering::input)
        .field("steeringWheelAngle", &Steering::steeringWheelAngle)
        .field("steeringWheelMaximumsteerAngle", &Steering::steeringWheelMaximumsteerAngle)
        .field("steeringWheelResetPosSpeed", &Steering::steeringWheelResetPosSpeed)
        .field("steeringWheelCenterDeadZoneRadius", &Steering::steeringWheelCenterDeadZoneRadius)
        .field("steeringWheelRect", &Steering::steeringWheelRect)
        .field("steeringWheelCanvasGroup", &Steering::steeringWheelCanvasGroup)
        .field("steeringWheelTempAngle", &Steering::steeringWheelTempAngle)
        .field("steeringWheelNewAngle", &Steering::steeringWheelNewAngle)
        .field("steeringWheelPressed", &Steering::steeringWheelPressed)
        .field("steeringWheelCenter", &Steering::steeringWheelCenter)
        .field("steeringWheelTouchPos", &Steering::steeringWheelTouchPos)
        .field("eventTrigger", &Steering::eventTrigger)
        .op("GetSteeringWheelInput", &Steering::GetSteeringWheelInput)
        .op("isSteeringWheelPressed", &Steering::isSteeringWheelPressed)
        .op("SteeringWheelControlling", &Steering::SteeringWheelControlling)
        .op("SteeringWheelInit", &Steering::SteeringWheelInit)
        .op("SteeringWheelEventsInit", &Steering::SteeringWheelEventsInit);
}

}  // namespace game
