/*
 * Checks how scene files become live scenes and what a broken one reports. The fixture writes JSON
 * into a temporary folder, loads it with SceneLoader, and the tests compare the built objects or
 * search the collected error lines. Holder offers the kinds of field the cases need, and
 * Recorder's journal shows which operations and lifecycle calls ran. Other tests go through a
 * SceneCatalog owned by the engine, opening scenes by name at once or over several frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/event.h"
#include "engine/core/scene_catalog.h"
#include "engine/core/scene_loader.h"
#include "recorder.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;
using testing_support::Recorder;

enum class Mode { Easy, Hard };
// The numbers must match the enumerators, since a name read from a scene is turned into a Mode
// through this table: "Hard" gives 1, which is Mode::Hard.
constexpr EnumName kModeNames[] = {{"Easy", 0}, {"Hard", 1}};
// The argument only selects the overload, which sits beside Mode so that argument-dependent lookup
// can find it. The span stays valid because the table has static storage.
std::span<const EnumName> enumNames(Mode) { return kModeNames; }

// A component with a field for each kind of value the tests load: numbers, text, an enumeration, a
// colour, references to a component and to an object, a list and an event.
class Holder : public Behaviour {
public:
    // Scene files select this component by this text in "type", and error paths show it in
    // brackets.
    static constexpr const char* kTypeName = "Holder";
    int count = 0;
    float speed = 0;
    std::string title;
    Mode mode = Mode::Easy;
    glm::vec4 tint{1};
    ComponentRef<Recorder> target;
    ObjectRef marker;
    std::vector<ObjectRef> Levels;
    Event onClick;
    // The strings are the keys a scene file uses. A key that is not registered here is refused as
    // an unknown field, as "bogus" is in the table of bad scenes.
    static void reflect(Reflect<Holder>& r) {
        r.field("count", &Holder::count)
            .field("speed", &Holder::speed)
            .field("title", &Holder::title)
            .field("mode", &Holder::mode)
            .field("tint", &Holder::tint)
            .field("target", &Holder::target)
            .field("marker", &Holder::marker)
            .field("Levels", &Holder::Levels)
            .field("onClick", &Holder::onClick);
    }
};

// A folder of scene files for one test, removed afterwards.
class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry().add<Recorder>();
        registry().add<Holder>();
        engine.log().setEcho(false);
        // The process id and the test name keep test processes that run side by side from sharing
        // a folder, where one could overwrite or remove the other's files.
        dir = fs::temp_directory_path() / ("curbside-scenes-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "prefabs");
    }
    // GoogleTest calls this even when an ASSERT ended the test body early, so the folder does not
    // outlive a failed test.
    void TearDown() override { fs::remove_all(dir); }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before a loader opens it. A subfolder in the name must already exist.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    // Each call overwrites scene.json and clears the errors, so a test can load many scenes in a
    // loop without seeing messages from an earlier one. A null result means the load failed, with
    // the reasons in errors.
    std::unique_ptr<Scene> load(const std::string& text) {
        write("scene.json", text);
        errors.clear();
        return SceneLoader(engine, dir).loadFile(dir / "scene.json", errors);
    }
    Engine engine;
    fs::path dir;
    std::vector<std::string> errors;
};

TEST_F(SceneLoaderTest, BuildsObjectsFieldsAndForwardReferences) {
    // Manager stands before Levels in the file, so its target, marker, list and event all refer to
    // objects that come later. They can only be resolved once the whole scene has been read.
    auto scene = load(R"({ "name": "Game Play", "objects": [
        { "name": "Manager", "tag": "Player", "transform": { "position": [1,2,3], "rotation": [0,90,0], "scale": [2,2,2] },
          "components": [ { "type": "Holder", "count": 4, "speed": 2.5, "title": "Hi", "mode": "Hard", "tint": [1,0,0],
                            "target": "@Levels/Level 2#Recorder", "marker": "@Levels/Level 1",
                            "Levels": ["@Levels/Level 1", "@Levels/Level 2"],
                            "onClick": [ { "target": "@Levels/Level 2#Recorder", "op": "Ping" } ] } ] },
        { "name": "Levels", "children": [ { "name": "Level 1", "active": false },
                                          { "name": "Level 2", "components": [ { "type": "Recorder", "label": "two" } ] } ] } ] })");
    ASSERT_TRUE(scene) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(scene->name(), "Game Play");
    Object* manager = scene->find("Manager");
    ASSERT_TRUE(manager);
    auto* h = manager->getComponent<Holder>();
    EXPECT_EQ(h->count, 4);
    EXPECT_EQ(h->mode, Mode::Hard);
    // The file gives three numbers for the tint, and the alpha comes out as 1.
    EXPECT_EQ(h->tint, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(manager->tag(), "Player");
    // A yaw of 90 degrees turns forward from +Z to +X, so the x part is close to 1; the tolerance
    // absorbs rounding in the rotation.
    EXPECT_NEAR(manager->transform().forward().x, 1, 1e-5);
    EXPECT_EQ(h->target.get(), scene->find("Levels/Level 2")->getComponent<Recorder>());
    EXPECT_EQ(h->Levels.size(), 2u);
    EXPECT_EQ(h->Levels[0].get(), scene->find("Levels/Level 1"));
    EXPECT_FALSE(scene->find("Levels/Level 1")->activeSelf());
    // Ownership moves to the engine but the objects stay where they are, so h remains usable.
    engine.openScene(std::move(scene));
    testing_support::Journal journal;
    // Hooked up only after the scene has opened, so the journal holds the click and no lifecycle
    // entries from the opening.
    h->target->journal = &journal;
    h->onClick.invoke();
    EXPECT_EQ(journal, (testing_support::Journal{"two.Ping"}));
    // The journal is a local and dies before the fixture's engine does. Without this line the
    // recorder would write to a dead journal while the engine shuts down.
    h->target->journal = nullptr;
}

TEST_F(SceneLoaderTest, PrefabsTakeOverridesAndRelativeReferences) {
    // "@./Marker" starts at the prefab's own root, so each instance finds its own Marker whatever
    // name the instance is given.
    write("prefabs/bay.json", R"({ "name": "Bay", "components": [ { "type": "Holder", "count": 1, "marker": "@./Marker" } ],
                                   "children": [ { "name": "Marker", "components": [ { "type": "Recorder", "label": "m" } ] } ] })");
    write("level.json", R"({ "objects": [ { "name": "From Include" } ] })");
    // Inside "override" a key can name a component of the root, such as Holder, or a child, such
    // as Marker, whose own components are then listed one level deeper.
    auto scene = load(R"({ "name": "S", "objects": [
        { "prefab": "prefabs/bay.json", "name": "Bay A", "override": { "Holder": { "count": 7 }, "Marker": { "Recorder": { "label": "a" } } } },
        { "prefab": "prefabs/bay.json", "name": "Bay B", "transform": { "position": [5,0,0] } },
        { "include": "level.json" } ] })");
    ASSERT_TRUE(scene) << (errors.empty() ? "" : errors.front());
    auto* a = scene->find("Bay A")->getComponent<Holder>();
    auto* b = scene->find("Bay B")->getComponent<Holder>();
    // Both instances come from one file: the override gives Bay A 7, and Bay B keeps the prefab's
    // 1, so an override stays with its instance.
    EXPECT_EQ(a->count, 7);
    EXPECT_EQ(b->count, 1);
    EXPECT_EQ(a->marker.get(), scene->find("Bay A/Marker"));
    EXPECT_EQ(b->marker.get(), scene->find("Bay B/Marker"));
    EXPECT_EQ(scene->find("Bay A/Marker")->getComponent<Recorder>()->label, "a");
    EXPECT_EQ(scene->find("Bay B")->transform().position().x, 5);
    EXPECT_TRUE(scene->find("From Include"));
}

// One broken scene and a piece of text that at least one of its error lines must contain.
struct BadCase {
    const char* what;
    const char* scene;
    const char* expected;   // the one line names file and JSON path
};

TEST_F(SceneLoaderTest, BadScenesFailWithOneLineNamingFileAndPath) {
    // The child asks for the file it is written in, so following it blindly would never end.
    write("prefabs/loop.json", R"({ "name": "Loop", "children": [ { "prefab": "prefabs/loop.json" } ] })");
    // Several numbers are chosen to look valid after a careless conversion. 18446744073709551615
    // is 2^64 - 1 and would become -1 in 32 bits, while 18446744073709551617 is 2^64 + 1 and would
    // wrap to 1, the number of Hard. The largest float is about 3.4e38, so -3.5e38 lies just
    // outside it.
    const BadCase cases[] = {
        {"invalid JSON", R"({ "name": "S", "objects": [ )", "scene.json: objects[0]: not valid JSON at line 1, column 28"},
        {"not a scene", R"([1, 2])", "a scene file is an object"},
        {"unknown type", R"({ "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ] })",
         "scene.json: objects[0].components[0]: unknown component type 'Nope'"},
        {"unknown field", R"({ "objects": [ { "name": "A", "components": [ { "type": "Holder", "bogus": 1 } ] } ] })",
         "scene.json: objects[0].components[0] (Holder).bogus: unknown field 'bogus'"},
        {"wrong value type", R"({ "objects": [ { "name": "A", "components": [ { "type": "Holder", "count": "four" } ] } ] })",
         "scene.json: objects[0].components[0] (Holder).count: expected a whole number, got a string"},
        {"bad enumeration", R"({ "objects": [ { "name": "A", "components": [ { "type": "Holder", "mode": "Medium" } ] } ] })",
         "scene.json: objects[0].components[0] (Holder).mode: expected one of Easy, Hard"},
        {"dangling reference", R"({ "objects": [ { "name": "A", "components": [ { "type": "Holder", "marker": "@Bay/Marker" } ] } ] })",
         "scene.json: objects[0].components[0] (Holder).marker: no object at '@Bay/Marker'"},
        {"reference to the wrong type", R"({ "objects": [ { "name": "A", "components": [ { "type": "Holder", "target": "@A" } ] } ] })",
         "scene.json: objects[0].components[0] (Holder).target: no Recorder component at '@A'"},
        {"missing include", R"({ "objects": [ { "include": "levels/level_99.json" } ] })",
         "scene.json: objects[0].include: no file 'levels/level_99.json'"},
        {"prefab cycle", R"({ "objects": [ { "prefab": "prefabs/loop.json" } ] })", "includes itself"},
        {"unknown operation", R"({ "objects": [ { "name": "A", "components": [ { "type": "Recorder" }, { "type": "Holder", "onClick": [ { "target": "@A#Recorder", "op": "Fly" } ] } ] } ] })",
         "(Holder).onClick: no operation 'Fly' on Recorder"},
        {"bad transform", R"({ "objects": [ { "name": "A", "transform": { "position": [1, 2] } } ] })",
         "scene.json: objects[0].transform.position: expected [x,y,z]"},
        {"unknown object key", R"({ "objects": [ { "name": "A", "colour": 1 } ] })", "scene.json: objects[0]: unknown key 'colour'"},
        {"a whole number past 64 bits", R"({ "objects": [ { "name": "A", "components": [ { "type": "Holder", "count": 18446744073709551615 } ] } ] })",
         "(Holder).count: number 18446744073709551615 out of the 32-bit range"},
        {"a fraction past the float range", R"({ "objects": [ { "name": "A", "components": [ { "type": "Holder", "speed": -3.5e38 } ] } ] })",
         "(Holder).speed: number -3.5e+38 out of the float range"},
        {"a colour past the float range", R"({ "objects": [ { "name": "A", "components": [ { "type": "Holder", "tint": [1, 1, 1e39] } ] } ] })",
         "(Holder).tint: number 1e+39 out of the float range"},
        {"an enumeration number past 64 bits", R"({ "objects": [ { "name": "A", "components": [ { "type": "Holder", "mode": 18446744073709551617 } ] } ] })",
         "(Holder).mode: expected one of Easy, Hard"},
        {"a bad argument of a button event", R"({ "objects": [ { "name": "A", "components": [ { "type": "Recorder" }, { "type": "Holder", "onClick": [ { "target": "@A#Recorder", "op": "Ping", "arg": 1e300 } ] } ] } ] })",
         "(Holder).onClick: number 1e+300 out of the float range"},
        {"an empty include name", R"({ "objects": [ { "include": "" } ] })", "objects[0].include: an empty file name"},
    };
    for (const BadCase& c : cases) {
        auto scene = load(c.scene);
        EXPECT_FALSE(scene) << c.what;
        ASSERT_FALSE(errors.empty()) << c.what;
        bool named = false;
        // A scene may report several problems, and the expected one can stand on any line.
        for (const auto& line : errors) named = named || line.find(c.expected) != std::string::npos;
        EXPECT_TRUE(named) << c.what << ": got " << errors.front();
        // A line break in any message would split one problem over two log lines, so every
        // collected line is checked, not just the matching one.
        for (const auto& line : errors) EXPECT_EQ(line.find('\n'), std::string::npos) << c.what;
    }
}

TEST_F(SceneLoaderTest, CatalogOpensScenesByNameInIndexOrder) {
    fs::create_directories(dir / "scenes");
    // Splash is written first but sorts after Game Play, so getting it from firstScene shows that
    // the order of the file is kept rather than the order of the alphabet.
    write("scenes/index.json", R"({ "Splash": "splash.json", "Game Play": "play.json" })");
    write("scenes/splash.json", R"({ "name": "Splash", "objects": [ { "name": "Logo" } ] })");
    write("scenes/play.json", R"({ "name": "Something Else", "objects": [ { "name": "Road" } ] })");
    auto catalog = std::make_unique<SceneCatalog>(dir);
    std::string error;
    ASSERT_TRUE(catalog->loadIndex(error)) << error;
    EXPECT_EQ(catalog->firstScene(), "Splash");
    engine.setSceneSource(std::move(catalog));
    ASSERT_TRUE(engine.openScene("Game Play"));
    // The scene carries its name from the index, although play.json calls itself "Something Else".
    EXPECT_EQ(engine.scene().name(), "Game Play");
    EXPECT_TRUE(engine.find("Road"));
    EXPECT_FALSE(engine.openScene("Nowhere"));
    EXPECT_EQ(engine.scene().name(), "Game Play") << "a failed load keeps the open scene";
}

TEST_F(SceneLoaderTest, ProblemsInAPrefabNameThePrefabFile) {
    write("prefabs/cone.json", R"({ "name": "Cone", "components": [ { "type": "Holder", "speed": true } ] })");
    auto scene = load(R"({ "objects": [ { "prefab": "prefabs/cone.json" } ] })");
    ASSERT_FALSE(scene);
    // The path starts at the prefab's own root, written "(top)", and not at objects[0] of the
    // scene that uses it, so it leads to the file that has to be corrected.
    EXPECT_NE(errors.front().find("cone.json: (top).components[0] (Holder).speed"), std::string::npos) << errors.front();
}
// A prefab instance may give a list field more entries than the prefab did: the prefab's
// references into the list it replaced must not be fixed afterwards.
TEST_F(SceneLoaderTest, OverridesOfListsKeepOnlyTheirOwnReferences) {
    // Levels and onClick start with one entry each, both pointing at A. If these references were
    // still pending after an override, they would overwrite the new first entry, or write into a
    // list that is now empty.
    write("prefabs/panel.json", R"({ "name": "Panel", "components": [ { "type": "Recorder", "label": "panel" },
        { "type": "Holder", "Levels": ["@./A"], "onClick": [ { "target": "@./A#Recorder", "op": "Ping" } ] } ],
        "children": [ { "name": "A", "components": [ { "type": "Recorder", "label": "a" } ] },
                      { "name": "B", "components": [ { "type": "Recorder", "label": "b" } ] } ] })");
    struct Case {
        const char* override;
        std::vector<std::string> levels;   // object names, in order
        testing_support::Journal clicks;
    };
    // The first case grows both lists from one entry to three and repeats B, so order and
    // duplicates count too; "@./#Recorder" means the Recorder on the prefab's root itself. The
    // second case empties both lists, and a click then does nothing.
    const Case cases[] = {
        {R"({ "Holder": { "Levels": ["@./B", "@./A", "@./B"],
                          "onClick": [ { "target": "@./B#Recorder", "op": "Ping" }, { "target": "@./A#Recorder", "op": "Tick" },
                                       { "target": "@./#Recorder", "op": "Ping" } ] } })",
         {"B", "A", "B"}, {"b.Ping", "a.Tick", "panel.Ping"}},
        {R"({ "Holder": { "Levels": [], "onClick": [] } })", {}, {}},
    };
    for (const Case& c : cases) {
        auto scene = load(std::string(R"({ "objects": [ { "prefab": "prefabs/panel.json", "override": )") + c.override + " } ] }");
        ASSERT_TRUE(scene) << c.override << ": " << (errors.empty() ? "" : errors.front());
        auto* h = scene->find("Panel")->getComponent<Holder>();
        std::vector<std::string> levels;
        // An unresolved reference becomes the word "null", so it shows up as a difference in the
        // comparison instead of being dereferenced.
        for (const auto& ref : h->Levels) levels.push_back(ref ? ref->name() : "null");
        EXPECT_EQ(levels, c.levels) << c.override;
        testing_support::Journal journal;
        for (auto* r : scene->findObjectsOfType<Recorder>(true)) r->journal = &journal;
        engine.openScene(std::move(scene));
        // Here the recorders are hooked up before the scene opens, so the lifecycle entries
        // written while opening are dropped before the click.
        journal.clear();
        h->onClick.invoke();
        EXPECT_EQ(journal, c.clicks) << c.override;
        // The next round's openScene destroys these recorders, as does the engine's shutdown after
        // the last round, and by then this round's journal is gone.
        for (auto* r : engine.scene().findObjectsOfType<Recorder>(true)) r->journal = nullptr;
    }
}

// The keys of a plain object are the keys of a prefab instance too, modules' keys included.
TEST_F(SceneLoaderTest, PrefabInstancesTakeTheObjectKeysOfModules) {
    addObjectKey("badge", [](Object& o, const Json& value, FieldContext&) {
        o.setTag("badge " + value.get<std::string>());
        return true;
    });
    // The prefab brings a tag of its own, so "badge gold" on the instance also shows that the
    // added key takes effect after the prefab's tag.
    write("prefabs/cone.json", R"({ "name": "Cone", "tag": "Hurdle" })");
    auto scene = load(R"({ "objects": [ { "prefab": "prefabs/cone.json", "name": "Cone 2", "badge": "gold" },
                                        { "name": "Plain", "badge": "silver" } ] })");
    ASSERT_TRUE(scene) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(scene->find("Cone 2")->tag(), "badge gold");
    EXPECT_EQ(scene->find("Plain")->tag(), "badge silver");
}

// Nested files may come from anywhere inside the data folder or the scene's folder, by any
// path that stays inside; a link inside that points inside is fine.
TEST_F(SceneLoaderTest, NestedFilesResolveInsideTheirFolders) {
    fs::create_directories(dir / "levels");
    write("prefabs/cone.json", R"({ "name": "Cone" })");
    // The first path is taken from the folder of part.json. The second has no match below levels
    // and is found from the data folder instead.
    write("levels/part.json", R"({ "objects": [ { "prefab": "../prefabs/cone.json", "name": "Via Dots" },
                                                { "prefab": "prefabs/cone.json", "name": "Via Data Folder" } ] })");
    fs::create_symlink(dir / "prefabs" / "cone.json", dir / "levels" / "linked_cone.json");
    auto scene = load(R"({ "objects": [ { "include": "levels/part.json" }, { "include": "./levels/../levels/part.json" },
                                        { "prefab": "levels/linked_cone.json", "name": "Via Link" } ] })");
    ASSERT_TRUE(scene) << (errors.empty() ? "" : errors.front());
    EXPECT_TRUE(scene->find("Via Dots"));
    EXPECT_TRUE(scene->find("Via Data Folder"));
    EXPECT_TRUE(scene->find("Via Link"));
    // Each include of part.json adds two objects, which makes four, and the linked cone is the
    // fifth.
    EXPECT_EQ(scene->roots().size(), 5u) << "one file included twice builds twice";
}

// A yard of three rows of nine cones, the first row's Holder aiming at the very last cone.
Json coneYard() {
    Json rows = Json::array();
    for (int row = 0; row < 3; ++row) {
        Json cones = Json::array();
        // Braces holding pairs of a string and a value make a JSON object, so each cone is an
        // object with a name.
        for (int cone = 0; cone < 9; ++cone) cones.push_back({{"name", "Cone " + std::to_string(cone)}});
        rows.push_back({{"name", "Row " + std::to_string(row)}, {"children", cones}});
    }
    // Json::array states that the outer level is a list, where bare braces could be read as an
    // object. The reference points from the first row to the last cone, so it cannot be resolved
    // until the 30th and last object exists.
    rows[0]["components"] = Json::array({{{"type", "Holder"}, {"target", "@Row 2/Cone 8#Recorder"}}});
    rows[2]["children"][8]["components"] = Json::array({{{"type", "Recorder"}}});
    return {{"name", "Yard"}, {"objects", rows}};
}

TEST_F(SceneLoaderTest, BackgroundLoadBuildsInPartsWhileTheOpenSceneRunsOn) {
    auto catalog = std::make_unique<SceneCatalog>(dir);
    catalog->addInline("Yard", coneYard(), dir);
    engine.setSceneSource(std::move(catalog));
    testing_support::Journal journal;
    Object& later = engine.scene().createObject("Later");
    // Switched off before the recorder is added, so the journal stays empty until the object is
    // activated in the middle of the load.
    later.setActive(false);
    testing_support::addRecorder(later, journal, "later");

    auto load = engine.loadSceneAsync("Yard");
    std::vector<float> progress;
    // The limit of 100 frames turns a load that never finishes into a failed check instead of a
    // hanging test.
    for (int frame = 0; frame < 100 && !load->isDone; ++frame) {
        engine.frame();
        progress.push_back(load->progress);
        // This is the third frame, with the load still under way, so awake, onEnable, start and
        // update have to come from the old scene running normally.
        if (frame == 2) later.setActive(true);
        if (!load->isDone) {
            EXPECT_EQ(engine.find("Row 0"), nullptr) << "nothing of the new scene shows before the switch";
        }
    }
    ASSERT_TRUE(load->isDone);
    EXPECT_FALSE(load->failed);
    EXPECT_EQ(engine.scene().name(), "Yard");
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    ASSERT_GE(progress.size(), 2u);
    // The last entry is the frame of the switch, where progress is 1, so the one before it must
    // show 0.9.
    EXPECT_FLOAT_EQ(progress[progress.size() - 2], 0.9f) << "all built, one frame before the switch";
    EXPECT_FLOAT_EQ(progress.back(), 1);
    // The 0 at the start and the 0.9 at the end are left out, which leaves only frames that built
    // a part of the scene.
    auto between = std::count_if(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 0.9f; });
    EXPECT_GE(between, 5) << "the progress rises over several frames";
    EXPECT_EQ(engine.find("Row 0")->getComponent<Holder>()->target.get(),
              engine.find("Row 2/Cone 8")->getComponent<Recorder>()) << "a reference into the last part";
    EXPECT_EQ(journal, (testing_support::Journal{"later.awake", "later.onEnable", "later.start", "later.update", "later.onDisable",
                                                 "later.onDestroy"}))
        << "the open scene kept its lifecycle during the load, and ended at the switch";
}

// The cone yard, with a reference to nothing in its last row, as the scene "Yard".
void offerBrokenYard(Engine& engine, const fs::path& dir) {
    Json yard = coneYard();
    // Row 1, cone 4 gets the reference, which is why the test below looks for
    // objects[1].children[4] in the log.
    yard["objects"][1]["children"][4]["components"] = Json::array({{{"type", "Holder"}, {"marker", "@Nowhere"}}});
    auto catalog = std::make_unique<SceneCatalog>(dir);
    catalog->addInline("Yard", yard, dir);
    engine.setSceneSource(std::move(catalog));
}

TEST_F(SceneLoaderTest, BackgroundLoadOfABadSceneFailsAndStaysInTheOpenScene) {
    offerBrokenYard(engine, dir);
    // The open scene is given a name because the failure message quotes the scene the engine stays
    // in.
    engine.scene().setName("Splash");
    auto load = engine.loadSceneAsync("Yard");
    for (int frame = 0; frame < 100 && !load->isDone; ++frame) engine.frame();
    EXPECT_TRUE(load->failed);
    EXPECT_EQ(engine.scene().name(), "Splash");
    EXPECT_TRUE(engine.log().contains("Scene 'Yard' could not be loaded; staying in 'Splash'"));
    bool named = false;
    for (const auto& line : engine.log().lines()) named = named || line.find("objects[1].children[4]") != std::string::npos;
    EXPECT_TRUE(named) << "the problem names where it is";
}

// Before any scene has opened, a failed load has no scene to stay in and says only that it failed.
TEST_F(SceneLoaderTest, AFirstSceneThatFailsToLoadNamesNoSceneToStayIn) {
    offerBrokenYard(engine, dir);
    EXPECT_FALSE(engine.openScene("Yard"));
    // Comparing the whole line, not a part of it, rules out a trailing "staying in" with an empty
    // name.
    EXPECT_EQ(engine.log().lines().back(), "Scene 'Yard' could not be loaded");
}
}  // namespace
