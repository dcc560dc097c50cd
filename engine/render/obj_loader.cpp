/*
 * Parses OBJ text line by line into growing attribute lists and turns each face into triangles as
 * soon as it is read, so a face can use only elements listed above it. Once all lines are in, the
 * mesh is mirrored, welded and measured. Lines other than v, vt, vn and f are skipped, and the
 * first unreadable one of those four ends the load.
 */
#include "engine/render/obj_loader.h"

#include <sstream>

#include "engine/core/json_reader.h"

namespace engine {

namespace {

struct ObjState {
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec4> colors;   // one per position, white unless the line gives r g b
    std::vector<glm::vec2> uvs;
    MeshData mesh;
};

// OBJ indices count from 1; negative ones count back from the latest element.
bool resolveIndex(long raw, std::size_t count, std::size_t& out) {
    // With 8 positions, raw 3 gives 2 and raw -1 gives 7, while raw 0 and raw -9 are refused.
    long index = raw < 0 ? static_cast<long>(count) + raw : raw - 1;
    if (raw == 0 || index < 0 || index >= static_cast<long>(count)) return false;
    out = static_cast<std::size_t>(index);
    return true;
}

// One "v/vt/vn" corner of a face.
bool readCorner(const std::string& token, const ObjState& s, MeshVertex& out) {
    long parts[3] = {0, 0, 0};
    std::size_t start = 0;
    // "7//2" gives 7, 0, 2: an empty part stays 0, which no OBJ index uses, so 0 can mean an
    // absent uv or normal.
    for (int i = 0; i < 3 && start <= token.size(); ++i) {
        std::size_t slash = token.find('/', start);
        std::string part = token.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            try {
                parts[i] = std::stol(part);
            } catch (const std::exception&) {
                return false;
            }
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    std::size_t p = 0, t = 0, n = 0;
    if (!resolveIndex(parts[0], s.positions.size(), p)) return false;
    if (parts[1] && !resolveIndex(parts[1], s.uvs.size(), t)) return false;
    if (parts[2] && !resolveIndex(parts[2], s.normals.size(), n)) return false;
    out.position = s.positions[p];
    out.color = s.colors[p];
    out.uv = parts[1] ? s.uvs[t] : glm::vec2(0);
    out.normal = parts[2] ? s.normals[n] : glm::vec3(0);
    return true;
}

// "v x y z" or "v x y z r g b" (the colour 0..1, as many tools write it).
bool readPosition(std::istringstream& line, ObjState& s) {
    glm::vec3 p;
    if (!(line >> p.x >> p.y >> p.z)) return false;
    glm::vec3 rgb;
    bool colored = static_cast<bool>(line >> rgb.r);
    if (colored && !(line >> rgb.g >> rgb.b)) return false;
    // A failed read of red is accepted only at the end of the line, so trailing text such as a #
    // comment is refused. So is a lone fourth number, which is taken for red.
    if (!colored && !line.eof()) return false;
    s.positions.push_back(p);
    s.colors.push_back(colored ? glm::vec4(glm::clamp(rgb, 0.0f, 1.0f), 1) : glm::vec4(1));
    return true;
}

bool readFace(std::istringstream& line, ObjState& s) {
    std::vector<MeshVertex> corners;
    for (std::string token; line >> token;) {
        MeshVertex v{};
        if (!readCorner(token, s, v)) return false;
        corners.push_back(v);
    }
    if (corners.size() < 3) return false;
    // Corners 0 1 2 3 give the triangles 0 1 2 and 0 2 3, a fan that suits convex polygons.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        MeshVertex a = corners[0], b = corners[i], c = corners[i + 1];
        glm::vec3 flat = glm::cross(b.position - a.position, c.position - a.position);
        // A corner without a normal takes the flat one of its triangle. A triangle of no area has
        // none and gets straight up, since normalizing a zero vector would give NaN.
        for (MeshVertex* v : {&a, &b, &c})
            if (glm::dot(v->normal, v->normal) == 0) v->normal = glm::dot(flat, flat) > 0 ? glm::normalize(flat) : glm::vec3(0, 1, 0);
        s.mesh.addTriangle(a, b, c);
    }
    return true;
}

// Mirror X (the tool's right-handed axes to the engine's); mirroring flips the winding.
void mirror(MeshData& mesh) {
    for (MeshVertex& v : mesh.vertices) {
        v.position.x = -v.position.x;
        v.normal.x = -v.normal.x;
    }
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

}  // namespace

std::optional<MeshData> loadObj(std::istream& in, std::string& error) {
    ObjState s;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        ++number;
        std::istringstream line(text);
        std::string kind;
        line >> kind;
        bool ok = true;
        if (kind == "v") {
            ok = readPosition(line, s);
        } else if (kind == "vt") {
            glm::vec2 t;
            ok = static_cast<bool>(line >> t.x >> t.y);
            s.uvs.push_back(t);
        } else if (kind == "vn") {
            glm::vec3 n;
            ok = static_cast<bool>(line >> n.x >> n.y >> n.z);
            // A zero normal is still stored, so later normals keep their numbers, and readFace
            // replaces it with the flat one.
            s.normals.push_back(glm::dot(n, n) > 0 ? glm::normalize(n) : n);
        } else if (kind == "f") {
            ok = readFace(line, s);
        }
        if (!ok) {
            error = "line " + std::to_string(number) + ": cannot read '" + clipped(text) + "'";
            return std::nullopt;
        }
    }
    if (s.mesh.indices.empty()) {
        error = "no faces";
        return std::nullopt;
    }
    mirror(s.mesh);
    s.mesh.weld();
    s.mesh.computeBounds();
    // A member is not moved on return by itself; without the move the whole mesh would be copied.
    return std::move(s.mesh);
}

}  // namespace engine
