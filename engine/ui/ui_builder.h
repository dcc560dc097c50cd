// UiBuilder: small UI trees made in code (the test ad network's screens, engine notices):
// rectangles placed on their parent, plain and rounded panels, centred labels and labelled
// buttons (the interface's rounded orange ones, answering a press).
#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Object;
class Text;

// Where an element sits on its parent, as a RectTransform has it.
struct UiPlace {
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0}, size{0};
};
UiPlace stretched();                                                  // fills the parent
UiPlace pinned(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);   // a fixed size at an anchor

Object& uiElement(Object& parent, const std::string& name, const UiPlace& place);     // a RectTransform only
Object& uiPanel(Object& parent, const std::string& name, const UiPlace& place, glm::vec4 color);
// A nine-sliced sprite ("ui/rounded", "ui/panel"...) whose corners stay `corner` units round.
Object& uiRounded(Object& parent, const std::string& name, const UiPlace& place, glm::vec4 color, const std::string& sprite,
                  float corner = 12);
Text& uiLabel(Object& parent, const std::string& text, int fontSize, glm::vec4 color, const UiPlace& place = stretched());
Object& uiButton(Object& parent, const std::string& name, const UiPlace& place, std::function<void()> onClick);

}  // namespace engine
