/*
 * Runs in a fixed order: awake() finds the label, GetNumber() takes the goal from its text,
 * Count() allows the counting, update() advances the number each frame and finish() settles the
 * end. originalValue is the goal and targetValue the running number, while actNow and
 * endedAnimation decide whether update() does anything. If Count() comes without GetNumber(), the
 * goal is whatever originalValue holds, initially 0.
 */
#include "game/widgets/i_count_animation.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/widgets/i_rect_animation.h"
#include "game/widgets/number_text.h"

namespace game {

namespace {
constexpr float kCountPerSecond = 1000;
constexpr float kCloseEnough = 0.05f;
}  // namespace

void iCountAnimation::awake() {
    text = object().getComponent<engine::Text>();
    if (auto* label = text.get()) originalText = label->text;
}

void iCountAnimation::GetNumber() {
    auto* label = need(text, "text");
    if (!label) return;
    if (auto number = parseShownNumber(label->text)) {
        originalValue = *number;
    } else {
        engine().log().write("iCountAnimation on '" + object().path() + "': '" + label->text +
                             "' is not a number; counting to 0");
        originalValue = 0;
    }
    // The goal is now held in originalValue alone; a second GetNumber() would read this 0 instead.
    label->text = "0";
}

void iCountAnimation::Count() {
    if (auto* sound = need(countingAudioSource, "countingAudioSource")) {
        // Lets the ticking be heard at its own volume even while the audio listener is paused or
        // turned down.
        sound->ignoreListenerPause = true;
        sound->ignoreListenerVolume = true;
    }
    actNow = true;
}

void iCountAnimation::update() {
    if (!actNow || endedAnimation) return;
    auto* sound = countingAudioSource.get();
    // Starts the sound again whenever it has run out, so a short clip lasts through the whole
    // count.
    if (sound && !sound->isPlaying()) sound->play();
    float step = kCountPerSecond * engine().time().unscaledDeltaTime;
    // The step is cut off at the goal. With frames of 0.02 seconds it is 20, so a goal of 450 is
    // reached on the 23rd frame, from 440.
    targetValue = originalValue > targetValue ? std::min(originalValue, targetValue + step)
                                              : std::max(originalValue, targetValue - step);
    auto* label = text.get();
    if (label) label->text = wholeNumberText(targetValue);
    if (originalValue - targetValue <= kCloseEnough) finish();
}

void iCountAnimation::finish() {
    if (auto* sound = countingAudioSource.get(); sound && sound->isPlaying()) sound->stop();
    // Counting may stop up to 0.05 short, so the label is written once more from the exact goal.
    if (auto* label = text.get()) label->text = wholeNumberText(originalValue);
    // The panel is looked up among the parents and is optional; without one the count still ends
    // normally.
    if (auto* panel = object().getComponentInParent<iRectAnimation>()) panel->endedAnimation = true;
    endedAnimation = true;
    setEnabled(false);
}

void iCountAnimation::reflect(engine::Reflect<iCountAnimation>& r) {
    r.field("text", &iCountAnimation::text)
        .field("originalText", &iCountAnimation::originalText)
        .field("originalValue", &iCountAnimation::originalValue)
        .field("targetValue", &iCountAnimation::targetValue)
        .field("actNow", &iCountAnimation::actNow)
        .field("endedAnimation", &iCountAnimation::endedAnimation)
        .field("countingAudioSource", &iCountAnimation::countingAudioSource)
        .op("GetNumber", &iCountAnimation::GetNumber)
        .op("Count", &iCountAnimation::Count);
}

}  // namespace game
