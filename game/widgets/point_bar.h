// PointBar: a row of segments, Value of them lit. The segments are its object's direct
// children, found when it starts.
#pragma once
#include <vector>

#include "engine/core/component.h"

namespace game {

class PointBar : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "PointBar";

    int Value = 0;        // lit segments
    int EmptyValue = 0;   // unlit segments
    std::vector<engine::ObjectRef> BarPoints;

    void start() override;

    void addBars(int mValue);
    void subtractBars(int mValue);   // only when mValue < EmptyValue
    // Stores mValue; redraws only for 1 <= mValue < the number of segments.
    void setBarValue(int mValue);
    void populateArray();
    void setArrayFalse();
    void setArrayTrueByValue(int mValue);

    static void reflect(engine::Reflect<PointBar>& r);
};

}  // namespace game
