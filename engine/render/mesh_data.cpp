/*
 * Builds the named primitive meshes in code. Each shape is put together from loose triangles with
 * three vertices of their own, by way of addFace() for flat faces or lathe() for round ones.
 * builtInMesh() then welds equal vertices and computes the bounds, in that order, on a fresh mesh
 * for each call. Shapes adjust their texture coordinates, normals or axis before that, while each
 * corner can still be changed freely.
 */
#include "engine/render/mesh_data.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>

#include <glm/gtc/constants.hpp>

namespace engine {

void MeshData::computeBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = glm::vec3(0);
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh does not reach it.
    boundsMin = boundsMax = vertices.front().position;
    for (const MeshVertex& v : vertices) {
        boundsMin = glm::min(boundsMin, v.position);
        boundsMax = glm::max(boundsMax, v.position);
    }
}

// Merges vertices whose bytes are all equal and points the indices at the one kept. Corners that
// differ in normal or texture coordinate stay apart, so hard edges survive: a box goes from 36
// vertices to 24, four per face, and keeps its 36 indices.
void MeshData::weld() {
    auto less = [](const MeshVertex& a, const MeshVertex& b) {
        return std::memcmp(&a, &b, sizeof(MeshVertex)) < 0;
    };
    std::map<MeshVertex, std::uint32_t, decltype(less)> seen(less);
    std::vector<MeshVertex> kept;
    for (std::uint32_t& index : indices) {
        auto [it, added] = seen.try_emplace(vertices[index], static_cast<std::uint32_t>(kept.size()));
        if (added) kept.push_back(vertices[index]);
        index = it->second;
    }
    vertices = std::move(kept);
}

void MeshData::addTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    // The last two corners are swapped: callers pass them counter-clockwise from outside, and the
    // stored winding is the reverse.
    vertices.insert(vertices.end(), {a, c, b});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

namespace {

// A flat four-sided face: corner + u and v edges, counter-clockwise seen from the outside.
void addFace(MeshData& m, glm::vec3 corner, glm::vec3 u, glm::vec3 v, glm::vec2 uvScale = glm::vec2(1)) {
    glm::vec3 n = glm::normalize(glm::cross(u, v));
    MeshVertex p00{corner, n, {0, 0}}, p10{corner + u, n, {uvScale.x, 0}};
    MeshVertex p11{corner + u + v, n, uvScale}, p01{corner + v, n, {0, uvScale.y}};
    m.addTriangle(p00, p10, p11);
    m.addTriangle(p00, p11, p01);
}

MeshData box() {
    MeshData m;
    const float h = 0.5f;
    addFace(m, {-h, -h, -h}, {1, 0, 0}, {0, 0, 1});   // bottom (-Y)
    addFace(m, {-h, h, -h}, {0, 0, 1}, {1, 0, 0});    // top (+Y)
    addFace(m, {h, -h, -h}, {-1, 0, 0}, {0, 1, 0});   // back (-Z)
    addFace(m, {-h, -h, h}, {1, 0, 0}, {0, 1, 0});    // front (+Z)
    addFace(m, {-h, -h, -h}, {0, 0, 1}, {0, 1, 0});   // left (-X)
    addFace(m, {h, -h, h}, {0, 0, -1}, {0, 1, 0});    // right (+X)
    return m;
}

MeshData plane() {
    MeshData m;
    addFace(m, {-5, 0, -5}, {0, 0, 10}, {10, 0, 0});
    // The face's first edge runs along Z, so its own coordinates would be swapped; these make u
    // follow X and v follow Z, from 0 at -5 to 1 at 5.
    for (MeshVertex& v : m.vertices) v.uv = {v.position.x / 10 + 0.5f, v.position.z / 10 + 0.5f};
    return m;
}

MeshData quad() {
    MeshData m;
    addFace(m, {0.5f, -0.5f, 0}, {-1, 0, 0}, {0, 1, 0});
    // Makes u grow with X, where the face's first edge runs towards -X.
    for (MeshVertex& v : m.vertices) v.uv = {v.position.x + 0.5f, v.position.y + 0.5f};
    return m;
}

// A surface of revolution about Y: profile points (radius, height) from bottom to top.
MeshData lathe(const std::vector<glm::vec2>& profile, int segments) {
    MeshData m;
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        glm::vec2 a = profile[i], b = profile[i + 1];
        glm::vec2 edge = b - a;
        // The edge turned a quarter, which points outward only when the profile runs from bottom
        // to top. The cone's side, (0.5, 0) to (0, 1), has edge (-0.5, 1) and normal about (0.89,
        // 0.45). Two equal points in a row would have no direction to normalize.
        glm::vec2 outward = glm::normalize(glm::vec2(edge.y, -edge.x));
        for (int s = 0; s < segments; ++s) {
            float t0 = step * static_cast<float>(s), t1 = t0 + step;
            auto at = [&](glm::vec2 p, float t, float u) {
                glm::vec3 dir(std::sin(t), 0, std::cos(t));
                glm::vec3 n = glm::vec3(dir.x * outward.x, outward.y, dir.z * outward.x);
                float len = glm::length(n);
                // v is the plain height, not scaled to 0..1: a cylinder of height 2 runs from -1
                // to 1.
                return MeshVertex{dir * p.x + glm::vec3(0, p.y, 0), len > 0 ? n / len : glm::vec3(0, 1, 0),
                                  {u, p.y}};
            };
            float u0 = static_cast<float>(s) / static_cast<float>(segments);
            float u1 = static_cast<float>(s + 1) / static_cast<float>(segments);
            MeshVertex a0 = at(a, t0, u0), a1 = at(a, t1, u1), b0 = at(b, t0, u0), b1 = at(b, t1, u1);
            // On the axis a ring shrinks to a point and one of the two triangles has no area, so
            // it is left out. A 16-sided cylinder has one triangle per side in each cap and two in
            // the wall, 64 in all.
            if (a.x > 0) m.addTriangle(a0, a1, b0);
            if (b.x > 0) m.addTriangle(a1, b1, b0);
        }
    }
    return m;
}

MeshData cylinder(float radius, float height, int segments) {
    float y = height / 2;
    return lathe({{0, -y}, {radius, -y}, {radius, y}, {0, y}}, segments);
}

MeshData sphere() {
    std::vector<glm::vec2> profile;
    const int rings = 10;
    for (int i = 0; i <= rings; ++i) {
        // Runs from -90 to 90 degrees: i = 0 is the bottom pole and i = 5 the equator, with radius
        // 0.5.
        float a = glm::pi<float>() * (static_cast<float>(i) / rings - 0.5f);
        profile.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
    MeshData m = lathe(profile, 16);
    // lathe() gives each band its own slope; normals from the centre shade the ball smoothly and
    // let weld() join the bands.
    for (MeshVertex& v : m.vertices) v.normal = glm::normalize(v.position);
    return m;
}

// Twelve sides: a wheel is small on screen, and most of them are on cars far off.
MeshData wheel(int segments = 12) {
    MeshData m = cylinder(0.5f, 0.4f, segments);
    // Lay the axle along X: (x, y, z) -> (y, -x, z) keeps the winding.
    for (MeshVertex& v : m.vertices) {
        // A quarter turn about Z, so the cap centre (0, 0.2, 0) goes to (0.2, 0, 0). The normals
        // must turn the same way.
        v.position = {v.position.y, -v.position.x, v.position.z};
        v.normal = {v.normal.y, -v.normal.x, v.normal.z};
    }
    return m;
}

}  // namespace

std::optional<MeshData> builtInMesh(std::string_view name) {
    static const std::pair<std::string_view, std::function<MeshData()>> kShapes[] = {
        {"box", box},
        {"plane", plane},
        {"quad", quad},
        {"sphere", sphere},
        {"cylinder", [] { return cylinder(0.5f, 2, 16); }},
        {"cone", [] { return lathe({{0, 0}, {0.5f, 0}, {0, 1}}, 16); }},
        {"wheel", [] { return wheel(); }},
        {"disc", [] { return wheel(8); }},   // the wheel's shape in eight sides, for hubs and knobs
    };
    for (const auto& [shape, make] : kShapes)
        if (shape == name) {
            MeshData m = make();
            m.weld();
            m.computeBounds();
            return m;
        }
    return std::nullopt;
}

}  // namespace engine
