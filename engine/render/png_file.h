// PNG file writing for screenshots: RGBA pixels (rows bottom to top, as OpenGL reads them)
// as an 8-bit RGBA PNG. Compressed for speed: each row stored as its difference from the
// pixel to its left, deflated at zlib's fastest level, which is about four times quicker
// than a thorough encoder for a file a few percent larger.
#pragma once
#include <string>

#include "engine/render/procedural_textures.h"

namespace engine {

// The PNG file's bytes; empty for an empty picture or when compression fails.
std::string encodePng(const Pixels& pixels);
// False with `error` set when the file cannot be written.
bool writePng(const std::string& path, const Pixels& pixels, std::string& error);

}  // namespace engine
