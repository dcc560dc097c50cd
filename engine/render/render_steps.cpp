#include "engine/render/render_steps.h"

#include "engine/core/engine.h"
#include "engine/render/offscreen_view.h"

namespace engine {

std::string screenshotStep(const Json& step, Engine& engine, FieldContext&) {
    const Json& path = step["screenshot"];
    if (!path.is_string() || path.get<std::string>().empty()) return "a PNG file name, got " + jsonKind(path);
    std::string error;
    if (!renderScreenshot(engine, path.get<std::string>(), engine.screenSize(), error))
        return "a screenshot written to '" + path.get<std::string>() + "', got: " + error;
    engine.log().write("Screenshot written to " + path.get<std::string>());
    return {};
}

}  // namespace engine
