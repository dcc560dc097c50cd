// DriveRelay: sees the driving input and the gear of every physics step before the cars
// use them, and may replace them: a recording keeps what it sees, a replay hands in what
// it recorded.
#pragma once
#include "engine/vehicle/drive_input.h"

namespace engine {

struct DriveStep {
    DriveInput input;
    int gear = 0;   // of the cars under control: 0 drive, 1 reverse
};

class DriveRelay {
public:
    virtual ~DriveRelay() = default;
    virtual void relay(DriveStep& step) = 0;
};

}  // namespace engine
