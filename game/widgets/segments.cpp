/*
 * Collects an object's children as references and switches them in bulk, skipping references whose
 * object is gone.
 */
#include "game/widgets/segments.h"

#include <algorithm>

namespace game {

std::vector<engine::ObjectRef> directChildren(const engine::Object& parent) {
    std::vector<engine::ObjectRef> out;
    for (const auto& child : parent.children()) out.emplace_back(child.get());
    return out;
}

void setAllActive(const std::vector<engine::ObjectRef>& segments, bool active) {
    for (const auto& s : segments)
        if (auto* o = s.get()) o->setActive(active);
}

void activateFirst(const std::vector<engine::ObjectRef>& segments, int count) {
    // Clamping comes before the cast because a negative count would become a huge unsigned one:
    // for 10 segments, -2 gives 0 and 12 gives 10.
    auto n = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(segments.size())));
    for (std::size_t i = 0; i < n; ++i)
        if (auto* o = segments[i].get()) o->setActive(true);
}

}  // namespace game
