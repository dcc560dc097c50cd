// KeyboardFocus: lets a desktop player reach every on-screen control without the mouse.
// Tab and Shift+Tab (and, once a control has the focus, Up and Down) move the focus between
// the controls the player could click right now: interactable buttons and toggles that are
// topmost at their own centre, so an open dialogue hides the controls under it. Return or
// Space presses the focused control, and the game does not see that key press or its
// release, so a page's own Return action does not run as well. The pointer, or typing into
// a text field, takes the focus away.
#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Engine;
class Input;
class Object;
class UiLayout;

class KeyboardFocus {
public:
    void update(Engine& engine, const UiLayout& layout);   // the UI's input step, after routing
    Object* focused() const { return focused_.get(); }

private:
    std::vector<Object*> reachable(const UiLayout& layout) const;   // in reading order
    void move(const UiLayout& layout, int step);
    bool pressFocused(Input& input, const UiLayout& layout);
    void swallowRelease(Input& input);

    ObjectRef focused_;
    std::string swallowed_;   // the key whose release the game must not see
};

}  // namespace engine
