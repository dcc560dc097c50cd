// Shared material textures. A renderer keeps its own copy of its material, so that its
// colour can change alone; the texture of a named material (an asset name, or an inline
// material with a "name") is shared instead: retexturing the name changes every renderer
// of the open scene and of the kept objects that draws with it, shown or not.
#pragma once
#include <string>
#include <string_view>

namespace engine {

class Engine;

// How many renderers now draw `materialName` with `texture`.
int setMaterialTexture(Engine& engine, std::string_view materialName, const std::string& texture);

}  // namespace engine
