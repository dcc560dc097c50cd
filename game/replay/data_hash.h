// Data hash: a 64-bit fingerprint of what a level run drives on, taken from an object tree
// as it was built: names, tags, active flags and local transforms of every object, and the
// registered fields of every component that acts on the run. Looks (renderers, lights,
// sounds, the UI) leave it alone, so a repainted car or another sky still plays a replay.
#pragma once
#include <cstdint>

namespace engine {
class Object;
}

namespace game {

std::uint64_t dataHash(const engine::Object& root);

}  // namespace game
