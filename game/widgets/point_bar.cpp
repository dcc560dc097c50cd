/*
 * Lights the first segments of a row and keeps the lit and unlit counts. start collects the
 * children before switching them off, since the other methods work on BarPoints. addBars and
 * subtractBars adjust Value and leave the drawing to setBarValue.
 */
#include "game/widgets/point_bar.h"

#include "game/widgets/segments.h"

namespace game {

void PointBar::start() {
    populateArray();
    setArrayFalse();
}

void PointBar::populateArray() { BarPoints = directChildren(object()); }

void PointBar::setArrayFalse() { setAllActive(BarPoints, false); }

void PointBar::setArrayTrueByValue(int mValue) { activateFirst(BarPoints, mValue); }

void PointBar::setBarValue(int mValue) {
    Value = mValue;
    auto segments = static_cast<int>(BarPoints.size());
    if (mValue < 1 || mValue >= segments) return;
    // setArrayTrueByValue only switches segments on, so all go off first; otherwise a drop from 5
    // to 3 would leave five lit. With 10 segments and mValue 3, EmptyValue becomes 7.
    setArrayFalse();
    setArrayTrueByValue(mValue);
    EmptyValue = segments - mValue;
}

void PointBar::addBars(int mValue) {
    Value += mValue;
    setBarValue(Value);
}

void PointBar::subtractBars(int mValue) {
    if (mValue >= EmptyValue) return;
    Value -= mValue;
    setBarValue(Value);
}

void PointBar::reflect(engine::Reflect<PointBar>& r) {
    r.field("Value", &PointBar::Value)
        .field("EmptyValue", &PointBar::EmptyValue)
        .field("BarPoints", &PointBar::BarPoints)
        .op("addBars", &PointBar::addBars)
        .op("subtractBars", &PointBar::subtractBars)
        .op("setBarValue", &PointBar::setBarValue)
        .op("populateArray", &PointBar::populateArray)
        .op("setArrayFalse", &PointBar::setArrayFalse)
        .op("setArrayTrueByValue", &PointBar::setArrayTrueByValue);
}

}  // namespace game
