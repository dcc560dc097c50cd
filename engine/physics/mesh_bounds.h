// Mesh bounds: how big an object's visible mesh is, for colliders sized to it. The
// renderer knows meshes; it installs the provider, so physics needs no renderer.
#pragma once
#include <functional>
#include <optional>

#include <glm/glm.hpp>

namespace engine {

class Object;

struct LocalBounds {
    glm::vec3 center{0};
    glm::vec3 size{1};   // in the object's local space, before its scale
};

using MeshBoundsProvider = std::function<std::optional<LocalBounds>(const Object&)>;

void setMeshBoundsProvider(MeshBoundsProvider provider);
std::optional<LocalBounds> meshBounds(const Object& object);   // none: no mesh or no provider

}  // namespace engine
