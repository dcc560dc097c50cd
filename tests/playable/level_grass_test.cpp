// Every shipped level's grass, as the loaded level scene holds it: a flat lawn 400 m square
// at the grass's height, facing up, its texture laid by world position, in triangles that
// meet edge to edge (a corner in the middle of a neighbour's edge leaves a crack on the
// rasterizer); skirts of grass standing only where the lawn runs up to a block, facing the
// lawn, and lower than the rain's and snow's ground covers. And no holes: every point of the
// square is under that grass or under an opaque block that stands still on the lawn in that
// level (nothing on it but its renderer and a solid collider, no tag, named by no
// reference) and spans the grass's top, or stands a little above it, skirted all round.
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

// A block the grass may stop under: a box or building block that nothing moves, switches
// or shows through. It hides the grass in its footprint if its solid volume holds the
// grass's surface there, or if it stands a little above the lawn and is sealed: all round
// it a skirt of grass stands up to it, or a neighbour that hides the grass reaches up to it.
struct Cover {
    glm::mat4 toLocal;
    glm::vec3 min, max;
    std::array<glm::vec2, 4> corners;   // round its footprint
    float bottom, top;
    bool sealed = false;
    bool under(glm::vec2 p) const {
        glm::vec3 local(toLocal * glm::vec4(p.x, kGrassTop, p.y, 1));
        return local.x >= min.x && local.x <= max.x && local.z >= min.z && local.z <= max.z;
    }
    bool spans() const { return bottom <= kGrassTop && top >= kGrassTop; }
    bool hides(glm::vec2 p) const { return (spans() || sealed) && under(p); }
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
    if (glm::normalize(glm::vec3(model[1])).y < 0.9999f) return std::nullopt;   // tipped: its sides are no walls
    auto mesh = engine::meshes().find(renderer->mesh, nullptr);
    if (!mesh) return std::nullopt;
    glm::vec3 lo = mesh->boundsMin, hi = mesh->boundsMax;
    Cover c{glm::inverse(model), lo, hi, {}, glm::vec3(model * glm::vec4(lo, 1)).y, glm::vec3(model * glm::vec4(hi, 1)).y};
    int i = 0;
    for (glm::vec2 corner : {glm::vec2(lo.x, lo.z), glm::vec2(hi.x, lo.z), glm::vec2(hi.x, hi.z), glm::vec2(lo.x, hi.z)}) {
        glm::vec3 w(model * glm::vec4(corner.x, 0, corner.y, 1));
        c.corners[i++] = {w.x, w.z};
    }
    return c;
}

glm::vec3 outward(const Triangle& t, float winding) { return winding * glm::cross(t[1] - t[0], t[2] - t[0]); }

// The sign that turns a stored triangle's cross product outward: the box's top faces up.
float storedWinding() {
    auto box = engine::builtInMesh("box");
    for (std::size_t i = 0; i + 2 < box->indices.size(); i += 3)
        if (box->vertices[box->indices[i]].normal.y > 0.5f) {
            Triangle t{box->vertices[box->indices[i]].position, box->vertices[box->indices[i + 1]].position,
                       box->vertices[box->indices[i + 2]].position};
            return outward(t, 1).y > 0 ? 1.0f : -1.0f;
        }
    return 0;
}

struct Level {
    std::string name;
    std::vector<Triangle> lawn;     // the flat grass, world space, as stored (winding included)
    std::vector<Triangle> skirts;   // the grass standing up round blocks above the lawn
    std::vector<Cover> covers;
};

float cross2(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

bool inTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 p) {
    if (p.x < std::min({a.x, b.x, c.x}) || p.x > std::max({a.x, b.x, c.x})) return false;
    float d1 = cross2(b - a, p - a), d2 = cross2(c - b, p - b), d3 = cross2(a - c, p - c);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

glm::vec2 plan(const glm::vec3& p) { return {p.x, p.z}; }

bool onLawn(const Level& level, glm::vec2 p) {
    for (const Triangle& t : level.lawn)
        if (inTriangle(plan(t[0]), plan(t[1]), plan(t[2]), p)) return true;
    return false;
}

// Whether a skirt stands at p: a standing triangle through p's line holding p in its face.
bool onSkirt(const Level& level, glm::vec3 p) {
    for (const Triangle& t : level.skirts) {
        glm::vec2 a = plan(t[0]), b = plan(t[0] == t[1] ? t[2] : t[1]);
        if (plan(t[1]) == a) b = plan(t[2]);
        glm::vec2 along = glm::normalize(b - a);
        if (std::abs(cross2(along, plan(p) - a)) > 1e-3f) continue;
        auto side = [&](const glm::vec3& v) { return glm::vec2(glm::dot(plan(v) - a, along), v.y); };
        if (inTriangle(side(t[0]), side(t[1]), side(t[2]), side(p))) return true;
    }
    return false;
}

// Points on a cover's sides every 25 cm from a little over a centimetre in from its corners
// (a point off one side at a corner lies on the next; the odd start keeps the points off
// the neighbours' edges, where a point would only test rounding), each with the way out.
template <typename Visit>
void alongSides(const Cover& c, Visit visit) {
    glm::vec2 centre = (c.corners[0] + c.corners[2]) * 0.5f;
    for (int k = 0; k < 4; ++k) {
        glm::vec2 a = c.corners[k], along = c.corners[(k + 1) % 4] - a;
        float length = glm::length(along);
        glm::vec2 out = glm::normalize(glm::vec2(along.y, -along.x));
        if (glm::dot(out, a - centre) < 0) out = -out;
        for (float t = 0.0137f; t < length - 0.0137f; t += 0.25f) visit(a + along * (t / length), out);
    }
}

// A block above the lawn is sealed when, all round it, grass stands from under the lawn up
// to it, or a neighbour that hides the grass reaches up to it or is sealed itself.
bool sealedRound(const Level& level, const Cover& c) {
    bool sealed = true;
    alongSides(c, [&](glm::vec2 at, glm::vec2 out) {
        glm::vec2 beside = at + out * 0.002f;
        bool closed = !onLawn(level, beside) && std::any_of(level.covers.begin(), level.covers.end(), [&](const Cover& n) {
            return &n != &c && n.under(beside) && (n.bottom > kGrassTop || n.top >= c.bottom);
        });
        bool skirted = true;   // from under the lawn up to the block
        for (float y : {kGrassTop - 0.002f, kGrassTop + 0.001f, c.bottom - 0.001f})
            skirted = skirted && onSkirt(level, {at.x, y, at.y});
        sealed = sealed && (closed || skirted);
    });
    return sealed;
}

Level readLevel(const engine::Object& root, int number) {
    Level level{root.name(), {}, {}, {}};
    std::set<std::string> referenced = referencedChildren(root.name(), number);
    for (const auto& child : root.children()) {
        if (auto c = cover(*child, referenced)) level.covers.push_back(*c);
        auto* renderer = child->getComponent<engine::MeshRenderer>();
        auto mesh = renderer && child->name() == "Grass" ? engine::meshes().find(renderer->mesh, nullptr) : nullptr;
        if (!mesh) continue;
        glm::mat4 model = child->transform().localToWorld();
        for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            Triangle t;
            for (int k = 0; k < 3; ++k) t[k] = glm::vec3(model * glm::vec4(mesh->vertices[mesh->indices[i + k]].position, 1));
            bool flat = t[0].y == t[1].y && t[1].y == t[2].y;
            (flat ? level.lawn : level.skirts).push_back(t);
        }
    }
    for (Cover& c : level.covers) c.sealed = !c.spans() && c.bottom <= kGrassTop + 0.05f && sealedRound(level, c);
    return level;
}

bool covered(const Level& level, glm::vec2 p) {
    return onLawn(level, p) || std::any_of(level.covers.begin(), level.covers.end(), [&](const Cover& c) { return c.hides(p); });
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
        for (const char* cover : {"Environment/Rain/Wet Ground", "Environment/Snow/Snow Cover"}) {
            engine::Object* o = engine->find(cover);
            ASSERT_TRUE(o) << cover;
            weatherGround() = std::min(weatherGround(), o->transform().position().y);
        }
        std::filesystem::remove_all(launch.saveDir);
    }
    static std::vector<Level>& levels() {
        static std::vector<Level> all;
        return all;
    }
    static float& weatherGround() {   // the lowest of the ground covers rain and snow lay over the lawn
        static float y = kHalf;
        return y;
    }
};

TEST_F(LevelGrass, EveryLevelHasItsOwnLawnAtTheGrassHeightFacingUp) {
    ASSERT_FALSE(levels().empty());
    float winding = storedWinding();
    for (const Level& level : levels()) {
        ASSERT_FALSE(level.lawn.empty()) << level.name;
        glm::vec2 lo(kHalf), hi(-kHalf);
        for (const Triangle& t : level.lawn) {
            for (const glm::vec3& p : t) {
                ASSERT_NEAR(p.y, kGrassTop, 1e-5f) << level.name;
                lo = glm::min(lo, plan(p));
                hi = glm::max(hi, plan(p));
            }
            ASSERT_GT(outward(t, winding).y, 0) << level.name << ": a triangle faces down or has no area";
        }
        EXPECT_EQ(lo, glm::vec2(-kHalf)) << level.name;
        EXPECT_EQ(hi, glm::vec2(kHalf)) << level.name;
    }
}

// A skirt stands upright at the lawn's edge and faces the lawn (the rasterizer drops the
// faces turned away).
TEST_F(LevelGrass, SkirtsFaceTheLawn) {
    float winding = storedWinding();
    for (const Level& level : levels())
        for (const Triangle& t : level.skirts) {
            glm::vec3 n = outward(t, winding);
            ASSERT_NEAR(n.y, 0, 1e-6f * glm::length(n)) << level.name << ": a skirt leans";
            glm::vec2 way = glm::normalize(glm::vec2(n.x, n.z)), at = plan(t[0] + t[1] + t[2]) / 3.0f;
            // A tenth of a millimetre: the lawn may run up to a block in a sliver that thin.
            EXPECT_TRUE(onLawn(level, at + way * 1e-4f)) << level.name << ": a skirt turned from the lawn at x " << at.x
                                                         << ", z " << at.y;
            EXPECT_FALSE(onLawn(level, at - way * 1e-4f)) << level.name << ": a skirt over the lawn at x " << at.x << ", z "
                                                          << at.y;
        }
}

// In rain and snow a skirt standing above their ground covers would show green through them.
TEST_F(LevelGrass, SkirtsStayUnderTheWeathersGroundCovers) {
    for (const Level& level : levels())
        for (const Triangle& t : level.skirts)
            for (const glm::vec3& p : t) ASSERT_LT(p.y, weatherGround()) << level.name << " at x " << p.x << ", z " << p.z;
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
        for (const Triangle& t : level.lawn)
            for (const glm::vec3& p : t) corners.push_back(plan(p));
        int inside = 0;
        for (const Triangle& t : level.lawn)
            for (int k = 0; k < 3; ++k) {
                glm::vec2 a = plan(t[k]), b = plan(t[(k + 1) % 3]);
                for (glm::vec2 c : corners) {
                    bool onLine = std::abs(cross2(b - a, c - a)) < 1e-6f * glm::length(b - a);
                    float along = glm::dot(c - a, b - a) / glm::dot(b - a, b - a);
                    inside += onLine && along > 1e-6f && along < 1 - 1e-6f ? 1 : 0;
                }
            }
        EXPECT_EQ(inside, 0) << level.name << ": corners in the middle of a neighbour's edge";
    }
}

// Every point of the square, on a 1 m grid and 2 mm either side of every cover's sides
// (where a cut too wide shows), is under the lawn or under a cover that hides it.
TEST_F(LevelGrass, NoHolesInTheLawn) {
    for (const Level& level : levels()) {
        std::vector<glm::vec2> points;
        for (const Cover& c : level.covers)
            alongSides(c, [&](glm::vec2 at, glm::vec2 out) {
                points.push_back(at + out * 0.002f);
                points.push_back(at - out * 0.002f);
            });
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
