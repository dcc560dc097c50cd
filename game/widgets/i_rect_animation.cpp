/*
 * Slides a panel to its resting place one step per frame and signals when it is done. awake
 * records the resting position before SetOffset moves the panel away, and Animate or onEnable then
 * raises actNow. From there update moves the panel for as long as mayPlay allows, and arrive
 * decides whether the run is over or a counter still has to finish. endedAnimation links the
 * panels: it stops this one's slide and releases a panel that names this one in playWhenThisEnds.
 */
#include "game/widgets/i_rect_animation.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/widgets/i_count_animation.h"

namespace game {

namespace {
// The numbers follow the order of the SlideFrom enumerators, so the two must change together.
constexpr engine::EnumName kSides[] = {{"Left", 0}, {"Right", 1}, {"Top", 2}, {"Buttom", 3}};
constexpr float kSlidePerSecond = 4000;
constexpr float kCloseEnough = 0.05f;
constexpr float kOffX = 1000;
constexpr float kOffY = 500;

glm::vec2 moveTowards(glm::vec2 from, glm::vec2 to, float maxStep) {
    glm::vec2 way = to - from;
    float length = glm::length(way);
    // A step that reaches or passes the target lands on it, which also keeps a zero length out of
    // the division. With 64 units allowed, x = -1000 moves to -936 on the way to 0.
    return length <= maxStep ? to : from + way * (maxStep / length);
}
}  // namespace

std::span<const engine::EnumName> enumNames(iRectAnimation::SlideFrom) { return kSides; }

void iRectAnimation::awake() {
    getRect = object().getComponent<engine::RectTransform>();
    if (auto* rect = getRect.get()) originalPosition = rect->anchoredPosition;
    SetOffset();
}

void iRectAnimation::SetOffset() {
    auto* rect = need(getRect, "getRect");
    if (!rect) return;
    // Replacing one axis of the resting place keeps the slide straight: with Left, a panel that
    // rests at (200, 50) starts at (-1000, 50).
    glm::vec2 at = originalPosition;
    switch (slideFrom) {
        case SlideFrom::Left: at.x = -kOffX; break;
        case SlideFrom::Right: at.x = kOffX; break;
        case SlideFrom::Top: at.y = kOffY; break;
        case SlideFrom::Buttom: at.y = -kOffY; break;
    }
    rect->anchoredPosition = at;
}

void iRectAnimation::Animate() { actNow = true; }

void iRectAnimation::onEnable() {
    if (!actWhenEnabled) return;
    SetOffset();
    actNow = true;
    endedAnimation = false;
}

bool iRectAnimation::mayPlay() const {
    if (!actNow || endedAnimation) return false;
    auto* previous = playWhenThisEnds.get();
    return !previous || previous->endedAnimation;
}

void iRectAnimation::update() {
    if (!mayPlay()) return;
    auto* sound = slidingAudioSource.get();
    if (sound && playSound && !sound->isPlaying()) sound->play();
    auto* rect = need(getRect, "getRect");
    if (!rect) return;
    float step = kSlidePerSecond * engine().time().unscaledDeltaTime;
    rect->anchoredPosition = moveTowards(rect->anchoredPosition, originalPosition, step);
    if (glm::distance(rect->anchoredPosition, originalPosition) < kCloseEnough) arrive(*rect);
    // A panel that is not replayed on enabling stops updating here; endedAnimation stays set, so a
    // panel waiting for it can still start.
    if (endedAnimation && !actWhenEnabled) setEnabled(false);
}

// At the place: a counter inside the panel is started and the panel waits for it (the
// counter sets endedAnimation when it is done); a panel without one has ended.
void iRectAnimation::arrive(engine::RectTransform& rect) {
    auto* sound = slidingAudioSource.get();
    if (sound && playSound && sound->isPlaying()) sound->stop();
    rect.anchoredPosition = originalPosition;
    if (auto* count = counter()) {
        // While the panel waits, update comes back here each frame, so Count is called only if the
        // counter's actNow is not set.
        if (!count->actNow) count->Count();
        return;
    }
    endedAnimation = true;
}

// A counter that already finished has disabled itself and is not waited for again, so a
// panel shown a second time still ends.
iCountAnimation* iRectAnimation::counter() const {
    for (auto* count : object().getComponentsInChildren<iCountAnimation>())
        if (count->enabled()) return count;
    return nullptr;
}

void iRectAnimation::reflect(engine::Reflect<iRectAnimation>& r) {
    r.field("slideFrom", &iRectAnimation::slideFrom)
        .field("actWhenEnabled", &iRectAnimation::actWhenEnabled)
        .field("playSound", &iRectAnimation::playSound)
        .field("getRect", &iRectAnimation::getRect)
        .field("originalPosition", &iRectAnimation::originalPosition)
        .field("actNow", &iRectAnimation::actNow)
        .field("endedAnimation", &iRectAnimation::endedAnimation)
        .field("playWhenThisEnds", &iRectAnimation::playWhenThisEnds)
        .field("slidingAudioSource", &iRectAnimation::slidingAudioSource)
        .op("SetOffset", &iRectAnimation::SetOffset)
        .op("Animate", &iRectAnimation::Animate);
}

}  // namespace game
