// ProgressResetNotice: tells the player, once, that the saved progress could not be read
// and was reset, and where the old file is kept. It stays over every scene until its OK
// button is pressed, or for a while of real time (a paused game does not keep it up).
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace curbside {

class ProgressResetNotice : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ProgressResetNotice";
    static constexpr const char* kObjectName = "Progress Reset Notice";   // under /persistent
    static constexpr float kShownSeconds = 20;

    std::string message;
    float shownFor = 0;   // unscaled seconds on screen

    // Puts the notice over whatever is open, naming the file that was set aside.
    static void show(engine::Engine& engine, const std::string& setAsidePath);

    void update() override;
    void Close();
    static void reflect(engine::Reflect<ProgressResetNotice>& r);
};

}  // namespace curbside
