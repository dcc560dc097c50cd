/*
 * Keeps one provider function for the whole process and asks it for mesh bounds, answering none
 * while no provider is set.
 */
#include "engine/physics/mesh_bounds.h"

namespace engine {

namespace {
MeshBoundsProvider& provider() {
    static MeshBoundsProvider installed;
    return installed;
}
}  // namespace

void setMeshBoundsProvider(MeshBoundsProvider p) { provider() = std::move(p); }

std::optional<LocalBounds> meshBounds(const Object& object) {
    if (!provider()) return std::nullopt;
    return provider()(object);
}

}  // namespace engine
