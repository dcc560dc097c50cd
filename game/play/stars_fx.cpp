/*
 * Runs a countdown that switches on one effect each time it expires, then marks itself ended. The
 * reflected fields are the whole state, and Reset rewinds them for another run.
 */
#include "game/play/stars_fx.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace game {

void StarsFX::update() {
    if (isEnd) return;
    currentDelay -= engine().time().deltaTime;
    if (currentDelay > 0) return;
    // Restarted in full rather than carrying over the overshoot, so a long frame still shows a
    // single star.
    currentDelay = delay;
    // Tested before the range check, since after the last of three stars currentStar is 3, a
    // normal end and not a missing effect. The end comes one delay after the last star.
    if (currentStar == Stars) {
        isEnd = true;
        currentStar = 0;
        return;
    }
    // More stars than effects (bad scene data) ends the sequence instead of reading past the list.
    if (currentStar < 0 || currentStar >= static_cast<int>(starFX.size())) {
        engine().log().write("StarsFX on '" + object().path() + "' has no star effect " + std::to_string(currentStar));
        isEnd = true;
        return;
    }
    if (auto* star = starFX[currentStar].get()) star->setActive(true);
    ++currentStar;
}

void StarsFX::Reset() {
    // The smaller of 3 and the list's size keeps a short list from being read past its end.
    for (std::size_t i = 0; i < std::min<std::size_t>(3, starFX.size()); ++i)
        if (auto* star = starFX[i].get()) star->setActive(false);
    currentStar = 0;
    isEnd = false;
    currentDelay = delay;
}

void StarsFX::reflect(engine::Reflect<StarsFX>& r) {
    r.field("starFX", &StarsFX::starFX)
        .field("Stars", &StarsFX::Stars)
        .field("currentStar", &StarsFX::currentStar)
        .field("delay", &StarsFX::delay)
        .field("currentDelay", &StarsFX::currentDelay)
        .field("isEnd", &StarsFX::isEnd)
        .op("Reset", &StarsFX::Reset);
}

}  // namespace game
