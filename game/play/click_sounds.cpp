/*
 * Gives each button below this object an extra onClick binding that names the audio source and its
 * "Play" operation, so a press reaches the sound through the event system.
 */
#include "game/play/click_sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace game {

void ClickSounds::start() {
    auto* source = need(click, "click");
    if (!source) return;
    // Buttons added later get no click.
    for (engine::Button* button : object().getComponentsInChildren<engine::Button>(true)) {
        engine::Event::Binding b;
        b.object.reset(&source->object());
        b.component.reset(source);
        b.op = "Play";
        b.fixedArgs = true;
        button->onClick.bindings.push_back(b);
    }
}

void ClickSounds::reflect(engine::Reflect<ClickSounds>& r) { r.field("click", &ClickSounds::click); }

}  // namespace game
