// ScreenNotice: a short message of the program's own for the player ("Screenshot saved
// to ..."), on a strip at the bottom of the window above every canvas, gone after a few
// seconds of real time. It never catches the pointer, so the game underneath plays on.
#pragma once
#include <string>

#include "engine/core/ref.h"

namespace engine {
class Engine;
class Object;
class Text;
}  // namespace engine

namespace curbside {

class ScreenNotice {
public:
    static constexpr double kSeconds = 4;
    static constexpr int kSortingOrder = 32000;   // over the game and the test ads
    static constexpr const char* kName = "Notice";

    explicit ScreenNotice(engine::Engine& engine) : engine_(engine) {}
    void show(const std::string& message);
    void hide();
    void advance();   // once a frame: hides the notice when its time is up

private:
    engine::Object& strip();

    engine::Engine& engine_;
    engine::ObjectRef strip_;
    engine::Ref<engine::Text> text_;
    double hideAt_ = 0;
};

}  // namespace curbside
