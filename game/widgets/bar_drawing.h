// What the bars and detail rows share: a value is a percentage, drawn by scaling a UI
// element along x (1 is a full bar, y and z stay 1), with an optional "75 %" label.
#pragma once
#include <string>

#include "engine/core/component.h"

namespace game {

// Starts a tween of `bar`'s local scale to (fraction, 1, 1); an unset bar is reported once.
void tweenBar(engine::Behaviour& owner, const engine::ObjectRef& bar, const char* field, float fraction,
              float seconds);
// Sets `bar`'s x-scale at once, keeping y and z.
void setBarScaleX(engine::Behaviour& owner, const engine::ObjectRef& bar, const char* field, float fraction);
// The value with up to seven significant digits, then " %": 75 gives "75 %", 62.5 "62.5 %".
std::string percentText(float value);
// Rounded to the nearest whole number, halves to even (8.5 gives 8, 9.5 gives 10).
int roundHalfEven(float value);
// The debug line of the point modes: "Points = " and the rounded value / 10.
void logPoints(engine::Behaviour& owner, float value);

}  // namespace game
