/*
 * Draws the engine's state into an offscreen target, encodes the pixels as PNG and writes them
 * under a name made from the local time. A failed step returns an empty path with its reason,
 * which takeWindowScreenshot turns into the log line and the notice.
 */
#include "app/window_screenshot.h"

#include "app/screen_notice.h"
#include "engine/core/engine.h"
#include "engine/platform/paths.h"
#include "engine/render/png_file.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"

namespace curbside {

namespace fs = std::filesystem;

fs::path freshScreenshotPath(const fs::path& dir, std::time_t when) {
    std::tm local{};
    ::localtime_r(&when, &local);
    // The stamp needs 28 characters and a terminator for a four-digit year; a longer prefix may
    // need a larger buffer.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "curbside-%Y-%m-%d-%H-%M-%S", &local);
    fs::path path = dir / (std::string(stamp) + ".png");
    std::error_code ec;
    // The plain name counts as the first, so with it and "-2" taken the result ends in "-3". Given
    // `ec`, exists() answers false on an error instead of throwing, which ends the loop.
    for (int n = 2; fs::exists(path, ec); ++n) path = dir / (std::string(stamp) + "-" + std::to_string(n) + ".png");
    return path;
}

fs::path saveWindowScreenshot(engine::Engine& engine, engine::Renderer& renderer, std::string& error) {
    fs::path dir = engine::resolvePicturesDir();
    if (dir.empty()) {
        error = "no pictures folder (no home folder)";
        return {};
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    // create_directories also returns false for a folder that already exists, so the folder itself
    // is tested.
    if (!fs::is_directory(dir, ec)) {
        error = "cannot create " + dir.string();
        return {};
    }
    engine::RenderTarget target(engine.screenSize());
    if (!target.complete()) {
        error = "the screenshot framebuffer is not usable";
        return {};
    }
    target.bind();
    renderer.draw(engine);
    fs::path path = freshScreenshotPath(dir, std::time(nullptr));
    std::string bytes = engine::encodePng(target.read());
    if (bytes.empty()) {
        error = "cannot encode the PNG";
        return {};
    }
    if (!engine::writeFileAtomically(path, bytes, error)) return {};
    return path;
}

void takeWindowScreenshot(engine::Engine& engine, engine::Renderer& renderer, ScreenNotice& notice) {
    notice.hide();
    std::string error;
    fs::path file = saveWindowScreenshot(engine, renderer, error);
    std::string message = file.empty() ? "Screenshot not saved: " + error : "Screenshot saved to " + file.string();
    engine.log().write(message);
    notice.show(message);
}

}  // namespace curbside
