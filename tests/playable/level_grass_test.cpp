// Every shipped level's grass, as the loaded level scene holds it: a flat lawn 400 m square
// at the grass's height, facing up, its texture laid by world position, in triangles that
// meet edge to edge (a corner in the middle of a neighbour's edge leaves a crack on the
// rasterizer). And no holes: every point of the square is under that grass or under an
// opaque block that stands still on the lawn in that level (nothing on it but its renderer
// and a solid collider, no tag, named by no reference, spanning the grass's top).
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/game_manager.h"

namespace {

constexpr float kGrassTop = -0.02f;
constexpr float kHalf = 200.0f;
const std::filesystem::path kAssets = std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets";

using Triangle = std::array<glm::vec3, 3>;

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names of a level's direct children that a reference in the level's file or in the
// level scene reaches: a behaviour elsewhere may move or switch them.
std::set<std::string> referencedChildren(const std::string& level, int number) {
    char file[32];
    std::snprintf(file, sizeof file, "levels/level_%02d.json", number);
    std::set<std::string> names;
    const std::string prefix = "\"@" + level + "/";
    for (const std::string& text : {fileText(kAssets / file), fileText(kAssets / "scenes/game_play.json")})
        for (auto at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
            auto start = at + prefix.size();
            names.insert(text.substr(start, text.find_first_of("/#\"", start) - start));
        }
    return names;
}

// A block the grass may stop under: a box or building block whose solid volume holds the
// grass's surface there, and nothing that moves it, switches it or shows through it.
struct Cover {
    glm::mat4 toLocal;
    glm::vec3 min, max;
    glm::mat4 toWorld;
    bool holds(glm::vec2 p) const {
        glm::vec3 local(toLocal * glm::vec4(p.x, kGrassTop, p.y, 1));
        return glm::all(glm::greaterThanEqual(local, min)) && glm::all(glm::lessThanEqual(local, max));
    }
};

bool standsStill(const engine::Object& o, const std::set<std::string>& referenced) {
    if (!o.activeSelf() || !o.children().empty() || o.tag() != "Untagged" || referenced.count(o.name())) return false;
    for (const auto& c : o.components()) {
        auto* collider = dynamic_cast<engine::BoxCollider*>(c.get());
        if (!dynamic_cast<engine::MeshRenderer*>(c.get()) && !(collider && !collider->isTrigger)) return false;
    }
    return true;
}

std::optional<Cover> cover(const engine::Object& o, const std::set<std::string>& referenced) {
    auto* renderer = o.getComponent<engine::MeshRenderer>();
    if (!renderer || !standsStill(o, referenced) || renderer->material.color.a < 0.999f) return std::nullopt;
    if (renderer->mesh != "box" && renderer->mesh != "models/props/building_body.obj") return std::nullopt;
    glm::mat4 model = o.transform().localToWorld();
    glm::vec3 up = glm::normalize(glm::vec3(model[1]));
    if (up.y < 0.9999f) return std::nullopt;   // tipped: its sides are no longer walls
    auto mesh = engine::meshes().find(renderer->mesh, nullptr);
    if (!mesh) return std::nullopt;
    return Cover{glm::inverse(model), mesh->boundsMin, mesh->boundsMax, model};
}

struct Level {
    std::string name;
    std::vector<Triangle> grass;   // world space, as stored (winding included)
    std::vector<Cover> covers;
};

Level readLevel(const engine::Object& root, int number) {
    Level level{root.name(), {}, {}};
    std::set<std::string> referenced = referencedChildren(root.name(), number);
    for (const auto& child : root.children()) {
        if (auto c = cover(*child, referenced)) level.covers.push_back(*c);
        auto* renderer = child->getComponent<engine::MeshRenderer>();
        if (child->name() != "Grass" || !renderer) continue;
        auto mesh = engine::meshes().find(renderer->mesh, nullptr);
        if (!mesh) continue;
        glm::mat4 model = child->transform().localToWorld();
        for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            Triangle t;
            for (int k = 0; k < 3; ++k) t[k] = glm::vec3(model * glm::vec4(mesh->vertices[mesh->indices[i + k]].position, 1));
            level.grass.push_back(t);
        }
    }
    return level;
}

float cross2(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

bool inTriangle(const Triangle& t, glm::vec2 p) {
    glm::vec2 a(t[0].x, t[0].z), b(t[1].x, t[1].z), c(t[2].x, t[2].z);
    if (p.x < std::min({a.x, b.x, c.x}) || p.x > std::max({a.x, b.x, c.x})) return false;
    float d1 = cross2(b - a, p - a), d2 = cross2(c - b, p - b), d3 = cross2(a - c, p - c);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

bool covered(const Level& level, glm::vec2 p) {
    for (const Triangle& t : level.grass)
        if (inTriangle(t, p)) return true;
    for (const Cover& c : level.covers)
        if (c.holds(p)) return true;
    return false;
}

// Points 2 mm either side of each cover's edges, every 25 cm from a centimetre in from its
// corners (where a point 2 mm off one edge lies on the next): where a cut too wide shows.
std::vector<glm::vec2> besideCovers(const Level& level) {
    std::vector<glm::vec2> points;
    for (const Cover& c : level.covers) {
        glm::vec2 corners[4];
        int i = 0;
        for (float x : {c.min.x, c.max.x})
            for (float z : {c.min.z, c.max.z}) {
                glm::vec3 w(c.toWorld * glm::vec4(x, 0, z, 1));
                corners[i++] = {w.x, w.z};
            }
        glm::vec2 centre = (corners[0] + corners[3]) * 0.5f;
        for (auto [a, b] : {std::pair{0, 1}, {1, 3}, {3, 2}, {2, 0}}) {
            glm::vec2 along = corners[b] - corners[a];
            float length = glm::length(along);
            glm::vec2 out = glm::normalize(glm::vec2(along.y, -along.x));
            if (glm::dot(out, corners[a] - centre) < 0) out = -out;
            for (float t = 0.01f; t < length - 0.01f; t += 0.25f)
                for (float side : {-0.002f, 0.002f}) points.push_back(corners[a] + along * (t / length) + out * side);
        }
    }
    return points;
}

class LevelGrass : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        curbside::registerAllTypes();
        engine::Launch launch;
        launch.dataDir = kAssets;
        launch.saveDir = std::filesystem::temp_directory_path() / ("curbside-grass-" + std::to_string(::getpid()));
        launch.scene = "Game Play";
        launch.echoLog = false;
        std::string error;
        auto engine = curbside::launchEngine(launch, error);
        ASSERT_TRUE(engine) << error;
        auto* gm = engine->scene().findObjectOfType<game::GameManager>();
        ASSERT_TRUE(gm);
        for (std::size_t i = 0; i < gm->Levels.size(); ++i)
            if (engine::Object* root = gm->Levels[i].get()) levels().push_back(readLevel(*root, static_cast<int>(i) + 1));
        std::filesystem::remove_all(launch.saveDir);
    }
    static std::vector<Level>& levels() {
        static std::vector<Level> all;
        return all;
    }
};

TEST_F(LevelGrass, EveryLevelHasItsOwnLawnAtTheGrassHeightFacingUp) {
    ASSERT_FALSE(levels().empty());
    auto box = engine::builtInMesh("box");
    float upward = 0;   // the winding the box's top face, seen from above, has
    for (std::size_t i = 0; i + 2 < box->indices.size(); i += 3) {
        const auto& v = box->vertices;
        if (v[box->indices[i]].normal.y > 0.5f)
            upward = cross2(glm::vec2(v[box->indices[i + 1]].position.x, v[box->indices[i + 1]].position.z) -
                                glm::vec2(v[box->indices[i]].position.x, v[box->indices[i]].position.z),
                            glm::vec2(v[box->indices[i + 2]].position.x, v[box->indices[i + 2]].position.z) -
                                glm::vec2(v[box->indices[i]].position.x, v[box->indices[i]].position.z));
    }
    for (const Level& level : levels()) {
        ASSERT_FALSE(level.grass.empty()) << level.name;
        glm::vec2 lo(kHalf), hi(-kHalf);
        for (const Triangle& t : level.grass) {
            for (const glm::vec3& p : t) {
                ASSERT_NEAR(p.y, kGrassTop, 1e-5f) << level.name;
                lo = glm::min(lo, glm::vec2(p.x, p.z));
                hi = glm::max(hi, glm::vec2(p.x, p.z));
            }
            float winding = cross2(glm::vec2(t[1].x, t[1].z) - glm::vec2(t[0].x, t[0].z),
                                   glm::vec2(t[2].x, t[2].z) - glm::vec2(t[0].x, t[0].z));
            ASSERT_GT(winding * upward, 0) << level.name << ": a triangle faces down or has no area";
        }
        EXPECT_EQ(lo, glm::vec2(-kHalf)) << level.name;
        EXPECT_EQ(hi, glm::vec2(kHalf)) << level.name;
    }
}

// The grass texture lies over the square as it did over the one box's top: u along the
// world's Z, v along its X, 0 to 1 from edge to edge.
TEST_F(LevelGrass, TheTextureIsLaidByWorldPosition) {
    for (std::size_t number = 1; number <= levels().size(); ++number) {
        char name[40];
        std::snprintf(name, sizeof name, "models/grass/level_%02zu.obj", number);
        auto mesh = engine::meshes().find(name, nullptr);
        ASSERT_TRUE(mesh) << name;
        for (const engine::MeshVertex& v : mesh->vertices) {
            ASSERT_NEAR(v.uv.x, v.position.z / (2 * kHalf) + 0.5f, 1e-6f) << name;
            ASSERT_NEAR(v.uv.y, v.position.x / (2 * kHalf) + 0.5f, 1e-6f) << name;
            ASSERT_EQ(v.normal, glm::vec3(0, 1, 0)) << name;
        }
    }
}

TEST_F(LevelGrass, TrianglesMeetEdgeToEdge) {
    for (const Level& level : levels()) {
        std::vector<glm::vec2> corners;
        for (const Triangle& t : level.grass)
            for (const glm::vec3& p : t) corners.push_back({p.x, p.z});
        int inside = 0;
        for (const Triangle& t : level.grass)
            for (int k = 0; k < 3; ++k) {
                glm::vec2 a(t[k].x, t[k].z), b(t[(k + 1) % 3].x, t[(k + 1) % 3].z);
                for (glm::vec2 c : corners) {
                    bool onLine = std::abs(cross2(b - a, c - a)) < 1e-6f * glm::length(b - a);
                    float along = glm::dot(c - a, b - a) / glm::dot(b - a, b - a);
                    inside += onLine && along > 1e-6f && along < 1 - 1e-6f ? 1 : 0;
                }
            }
        EXPECT_EQ(inside, 0) << level.name << ": corners in the middle of a neighbour's edge";
    }
}

TEST_F(LevelGrass, NoHolesInTheLawn) {
    for (const Level& level : levels()) {
        std::vector<glm::vec2> points = besideCovers(level);
        for (float x = -kHalf + 0.37f; x < kHalf; x += 1.0f)
            for (float z = -kHalf + 0.61f; z < kHalf; z += 1.0f) points.push_back({x, z});
        int holes = 0;
        glm::vec2 first(0);
        for (glm::vec2 p : points)
            if (!covered(level, p) && holes++ == 0) first = p;
        EXPECT_EQ(holes, 0) << level.name << ": " << holes << " points neither under grass nor under a still, opaque block,"
                            << " the first at x " << first.x << ", z " << first.y;
    }
}

}  // namespace
