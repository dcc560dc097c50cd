/*
 * Checks the path, makes its folders and renders, returning empty text on success and otherwise
 * what was expected and what came instead.
 */
#include "engine/render/render_steps.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/render/offscreen_view.h"

namespace engine {

std::string screenshotStep(const Json& step, Engine& engine, FieldContext&) {
    const Json& path = step["screenshot"];
    if (!path.is_string() || path.get<std::string>().empty()) return "a PNG file name, got " + jsonKind(path);
    std::filesystem::path file = path.get<std::string>();
    std::error_code ignored;   // a folder that cannot be made shows as the write failing
    // A bare name such as "garage.png" has no parent folder, so there is nothing to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    std::string error;
    if (!renderScreenshot(engine, path.get<std::string>(), engine.screenSize(), error))
        return "a screenshot written to '" + path.get<std::string>() + "', got: " + error;
    engine.log().write("Screenshot written to " + path.get<std::string>());
    return {};
}

}  // namespace engine
