// Meshes: the built-in shapes, the OBJ loader and the mesh sizes physics asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/mesh_bounds.h"
#include "engine/render/mesh_data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/obj_loader.h"
#include "engine/render/render_module.h"

namespace {
using namespace engine;

// Every triangle of a closed convex shape faces away from its centre, with the stored
// winding reversed from the outward normal (front faces wind counter-clockwise on screen).
void expectOutwardFaces(const MeshData& m, const char* name) {
    // In a convex shape the centre lies on the inner side of every face, so the sign of a dot
    // product with the direction from centre to face tells inward from outward. For a face 0.5
    // above the centre, the normal (0, 1, 0) gives 0.5.
    glm::vec3 centre = (m.boundsMin + m.boundsMax) * 0.5f;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const MeshVertex& a = m.vertices[m.indices[i]];
        const MeshVertex& b = m.vertices[m.indices[i + 1]];
        const MeshVertex& c = m.vertices[m.indices[i + 2]];
        glm::vec3 stored = glm::cross(b.position - a.position, c.position - a.position);
        glm::vec3 middle = (a.position + b.position + c.position) / 3.0f;
        // A failed assertion leaves only this helper; the calling test goes on with its next
        // shape.
        ASSERT_LT(glm::dot(stored, middle - centre), 0) << name << " triangle " << i / 3;
        ASSERT_GT(glm::dot(a.normal, middle - centre), 0) << name << " triangle " << i / 3;
    }
}

TEST(BuiltInMeshes, SizesAndFacing) {
    struct Case {
        const char* name;
        glm::vec3 size;
        bool closed;
    };
    // The plane and the quad are flat, so their centre lies in their own surface and the outward
    // test would give 0. They are marked open and have their normals checked separately below.
    const Case cases[] = {{"box", {1, 1, 1}, true},      {"plane", {10, 0, 10}, false}, {"quad", {1, 1, 0}, false},
                          {"sphere", {1, 1, 1}, true},   {"cylinder", {1, 2, 1}, true}, {"cone", {1, 1, 1}, true},
                          {"wheel", {0.4f, 1, 1}, true}, {"disc", {0.4f, 1, 1}, true}};
    for (auto [name, size, closed] : cases) {
        auto mesh = builtInMesh(name);
        ASSERT_TRUE(mesh) << name;
        glm::vec3 got = mesh->boundsMax - mesh->boundsMin;
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(got[axis], size[axis], 0.02f) << name << " axis " << axis;
        EXPECT_EQ(mesh->indices.size() % 3, 0u) << name;
        if (closed) expectOutwardFaces(*mesh, name);
    }
    EXPECT_FALSE(builtInMesh("teapot"));
    // Open shapes face the way their header says.
    EXPECT_EQ(builtInMesh("plane")->vertices.front().normal, glm::vec3(0, 1, 0));
    EXPECT_EQ(builtInMesh("quad")->vertices.front().normal, glm::vec3(0, 0, -1));
}

TEST(ObjLoader, ReadsFacesFansPolygonsAndMirrorsX) {
    // The four corners use four ways of writing a reference: all three indices, no texture
    // coordinate, no normal, and -1, which counts back to the last position, here 0 1 0.
    std::istringstream in(R"(# a unit square in the tool's XY plane, facing the tool's viewer (+Z)
v 0 0 0
v 1 0 0
v 1 1 0
v 0 1 0
vt 0 0
vt 1 1
vn 0 0 1
f 1/1/1 2//1 3/2/1 -1
)");
    std::string error;
    auto mesh = loadObj(in, error);
    ASSERT_TRUE(mesh) << error;
    // The four-cornered face is fanned into two triangles, hence 6 indices. Mirroring turns the x
    // range 0..1 into -1..0.
    EXPECT_EQ(mesh->indices.size(), 6u);
    EXPECT_EQ(mesh->boundsMin, glm::vec3(-1, 0, 0));
    EXPECT_EQ(mesh->boundsMax, glm::vec3(0, 1, 0));
    // The last two corners name no normal, so theirs has to come from the face itself, and it
    // agrees with the one given.
    for (const MeshVertex& v : mesh->vertices) EXPECT_EQ(v.normal, glm::vec3(0, 0, 1));
    // Faces +Z now, so a camera looking along +Z sees its back: stored winding is
    // counter-clockwise about +Z.
    const auto& v = mesh->vertices;
    // Mirroring x reverses the winding if the corners keep their order: (0,0), (1,0), (1,1) become
    // (0,0), (-1,0), (-1,1), whose cross product has z = -1, against the +Z normal. That is the
    // same reversed winding the built-in shapes store.
    glm::vec3 stored = glm::cross(v[mesh->indices[1]].position - v[mesh->indices[0]].position,
                                  v[mesh->indices[2]].position - v[mesh->indices[0]].position);
    EXPECT_LT(stored.z, 0);
}

TEST(ObjLoader, BadFilesNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Lines count from 1. The cases are a face using position 3 of only 2, a position short of a
    // coordinate, a face of two corners, a texture index that is no number, one with no texture
    // coordinate to match, an incomplete colour, a word in place of a colour, and a file without
    // faces, which has no line to name.
    const Case cases[] = {{"v 0 0 0\nv 1 0 0\nf 1 2 3\n", "line 3"},
                          {"v 0 0\n", "line 1"},
                          {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2\n", "line 4"},
                          {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/x 2 3\n", "line 4"},
                          {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/1 2 3\n", "line 4"},
                          {"v 0 0 0 1 0.5\n", "line 1"},
                          {"v 0 0 0 red\n", "line 1"},
                          {"# nothing\n", "no faces"}};
    for (auto [text, expected] : cases) {
        std::istringstream in(text);
        std::string error;
        EXPECT_FALSE(loadObj(in, error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << text << " -> " << error;
    }
}

// Colours after a position go with every corner that uses it, clamped to 0..1; positions
// without one are white, and corners alike but for colour stay apart when welded.
TEST(ObjLoader, VertexColoursFollowTheirPositions) {
    std::istringstream in(R"(v 0 0 0 1 0 0
v 1 0 0 1 0 0
v 0 1 0 1 0 0
v 0 0 0 0 2 -1
v 1 0 0 0 1 0
v 0 1 0
f 1 2 3
f 4 5 6
)");
    std::string error;
    auto mesh = loadObj(in, error);
    ASSERT_TRUE(mesh) << error;
    ASSERT_EQ(mesh->indices.size(), 6u);
    const glm::vec4 red(1, 0, 0, 1), green(0, 1, 0, 1), white(1);
    // Positions 1 and 4 are the same point, as are 2 and 5, and 3 and 6, but their colours differ,
    // so none of the six corners may be merged.
    EXPECT_EQ(mesh->vertices.size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(mesh->vertices[mesh->indices[i]].color, red) << i;
    std::vector<glm::vec4> second;
    for (std::size_t i = 3; i < 6; ++i) second.push_back(mesh->vertices[mesh->indices[i]].color);
    // The fourth position's colour 0 2 -1 clamps to 0 1 0, making two green corners with the
    // fifth; the sixth gives no colour and is white. Counting leaves the order of corners within
    // the triangle open.
    EXPECT_EQ(std::count(second.begin(), second.end(), green), 2);
    EXPECT_EQ(std::count(second.begin(), second.end(), white), 1);
}

TEST(MeshBounds, PhysicsSeesTheRendererMesh) {
    registerRenderTypes();
    Engine engine;
    engine.log().setEcho(false);
    Object& o = engine.scene().createObject("Pillar");
    // Without a renderer there is no mesh to measure, so the result is empty.
    EXPECT_FALSE(meshBounds(o));
    auto& renderer = o.addComponent<MeshRenderer>();
    renderer.mesh = "cylinder";
    auto bounds = meshBounds(o);
    ASSERT_TRUE(bounds);
    EXPECT_NEAR(bounds->size.y, 2, 1e-4);
    renderer.mesh = "models/missing.obj";
    EXPECT_FALSE(meshBounds(o));
    // The second request must fail as the first did but stay silent: the count below allows one
    // log line naming the file, so repeated requests do not flood the log.
    EXPECT_FALSE(meshBounds(o));
    int reports = 0;
    for (const auto& line : engine.log().lines()) reports += line.find("models/missing.obj") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

}  // namespace
