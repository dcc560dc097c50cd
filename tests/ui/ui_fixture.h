// A headless engine with the UI installed and a 1280x720 canvas to build elements on.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_system.h"

namespace ui_test {

using namespace engine;

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        registerUiTypes();
        engine.log().setEcho(false);
        installUi(engine);
        canvasObject = &engine.scene().createObject("Canvas");
        canvas = &canvasObject->addComponent<Canvas>();
    }

    // A child of `parent` with a raycast image, centred at `at` (reference pixels from the
    // bottom-left) unless anchors say otherwise.
    Object& element(Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
        Object& o = parent.addChild(name);
        auto& rect = o.addComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = glm::vec2(0);
        rect.anchoredPosition = at;
        rect.sizeDelta = size;
        o.addComponent<Image>();
        return o;
    }
    Object& element(const std::string& name, glm::vec2 at, glm::vec2 size) { return element(*canvasObject, name, at, size); }

    void pointer(PointerEvent::Phase phase, glm::vec2 at, int id = 0) { engine.input().queuePointer({id, phase, at}); }
    void tap(glm::vec2 at, int id = 0) {
        pointer(PointerEvent::Phase::Down, at, id);
        pointer(PointerEvent::Phase::Up, at, id);
        engine.frame();
    }

    Engine engine;
    Object* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace ui_test
