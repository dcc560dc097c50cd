// Screenshots of the window (F12): the frame as the player sees it, written as a PNG to
// the pictures folder under a name of its own, never over an earlier one.
#pragma once
#include <ctime>
#include <filesystem>
#include <string>

namespace engine {
class Engine;
class Renderer;
}  // namespace engine

namespace curbside {

class ScreenNotice;

// F12: saves the screenshot (without the notice of an earlier one in it), then logs and
// shows on screen where it went, or why it could not be saved.
void takeWindowScreenshot(engine::Engine& engine, engine::Renderer& renderer, ScreenNotice& notice);

// Draws the engine's current state again, offscreen at the screen size, and writes it.
// The file written, or empty with `error` set. Needs the window's context current.
std::filesystem::path saveWindowScreenshot(engine::Engine& engine, engine::Renderer& renderer, std::string& error);

// "curbside-2026-12-25-14-03-09.png" in `dir` (local time of `when`); "...-2.png" and so
// on when that name is taken.
std::filesystem::path freshScreenshotPath(const std::filesystem::path& dir, std::time_t when);

}  // namespace curbside
