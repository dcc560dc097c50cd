/*
 * Checks how stored preferences change the look of a level: the weather picks sky, particles and
 * light, the mode picks road texture and sky, and the vehicle number picks the paint. LevelLook
 * builds a small scene in its own engine; a test then adds the behaviour under test, writes the
 * preference and either calls the behaviour directly or runs a frame through start(). Results are
 * read back from the renderers, the Skybox, the objects' active switches and the engine's log.
 * Recognisable starting values, such as the scene_sky material and the asphalt texture, show when
 * something was left alone.
 */
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/light.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skybox.h"
#include "game/selection/environment_setting.h"
#include "game/selection/set_bike_textures.h"
#include "game/selection/set_textures.h"
#include "game/selection/weather_on_load.h"

namespace {
using namespace game;

// The error text is dropped here, so a name the library does not know shows up only through
// value() on the empty result.
engine::Material library(const std::string& name) {
    std::string error;
    return engine::materials().find(name, error).value();
}

engine::Material named(const std::string& name, const std::string& texture) {
    engine::Material m;
    m.name = name;
    m.texture = texture;
    return m;
}

// A level scene's look, before its first frame: a sun, a sky showing the scene's own sky
// material, switched-off rain and snow, a headlight, and renderers drawing with named
// materials, one of them in a level that is not shown. Prefs are set before start().
class LevelLook {
public:
    LevelLook() {
        engine.log().setEcho(false);
        // 1.1 lies inside the 1.0 to 2.0 band that the weather test accepts for everything but
        // Night, so a sun left alone passes there.
        sun.intensity = 1.1f;
        sky.material = named("scene_sky", "sky_day");
        sky.ambientColor = kDayAmbient;
        // These start switched off, so one that a test finds on was switched on by the code under
        // test.
        for (const char* name : {"Rain", "Snow", "Headlight"}) hidden(engine.scene().createObject(name));
    }
    // The texture starts as asphalt whatever the material is called, which lets a test tell a
    // repainted renderer from an untouched one. The colour is set after named(), because that
    // returns a fresh material.
    engine::MeshRenderer& renderer(const std::string& path, const std::string& material, glm::vec4 color = glm::vec4(1)) {
        auto& r = object(path).addComponent<engine::MeshRenderer>();
        r.material = named(material, "asphalt");
        r.material.color = color;
        return r;
    }
    // Finds the object or creates it along with its missing parents. For "Level 1/Road" the slash
    // is at index 7, so "Level 1" is found or made as a root object first and "Road" is added
    // under it; a later "Level 1/Curb" reuses the same parent.
    engine::Object& object(const std::string& path) {
        if (auto* o = engine.find(path)) return *o;
        auto slash = path.rfind('/');
        if (slash == std::string::npos) return engine.scene().createObject(path);
        return object(path.substr(0, slash)).addChild(path.substr(slash + 1));
    }
    // Every call makes a new root object named after the type, so calling it twice for one type
    // leaves two in the scene.
    template <class T>
    T& behaviour() {
        engine::Object& o = engine.scene().createObject(T::kTypeName);
        return o.addComponent<T>();
    }
    EnvironmentSetting& environment() {
        auto& env = behaviour<EnvironmentSetting>();
        env.rainParticles = engine.find("Rain");
        env.snowParticles = engine.find("Snow");
        env.daySkybox = library("day_sky");
        env.nightSkybox = library("night_sky");
        env.sun = &sun;
        env.nightLights = {engine.find("Headlight")};
        // Unlike the rain, snow and headlight, the lawn starts switched on, so the weather has to
        // hide it. It is created here, which is one reason to call environment() once per level.
        env.dryGround = {&engine.scene().createObject("Lawn")};
        return env;
    }
    // Reads the object's own switch and ignores its parents; the path must exist, since the result
    // of find() is used unchecked.
    bool shown(const char* path) { return engine.find(path)->activeSelf(); }
    void start() { engine.frame(); }

    // The same constant is written into the sky and compared later, so an exact floating-point
    // comparison is sound.
    static constexpr glm::vec4 kDayAmbient{0.45f, 0.5f, 0.6f, 1};
    // Must stay declared before sun and sky: members are initialised in declaration order, and
    // both of those create their objects in this engine's scene.
    engine::Engine engine;
    engine::Light& sun = engine.scene().createObject("Sun").addComponent<engine::Light>();
    engine::Skybox& sky = engine.scene().createObject("Sky").addComponent<engine::Skybox>();

private:
    static void hidden(engine::Object& o) { o.setActive(false); }
};

// SetWeather() is called directly and no frame runs, so what is checked is the effect of that one
// call.
TEST(EnvironmentSettingTest, TheStoredWeatherPicksTheSkyTheParticlesAndTheLight) {
    struct Case {
        std::optional<std::string> weather;
        const char* sky;
        bool rain, snow, night;
    };
    // With nothing stored the result is the same as for Sunny. Rain and snow keep the scene's own
    // sky. The lower-case "sunny" matches no weather, which shows that the comparison is
    // case-sensitive and that an unknown value changes neither sky nor particles.
    const Case kCases[] = {
        {std::nullopt, "day_sky", false, false, false}, {"Sunny", "day_sky", false, false, false},
        {"Night", "night_sky", false, false, true},     {"Raining", "scene_sky", true, false, false},
        {"Snow", "scene_sky", false, true, false},      {"sunny", "scene_sky", false, false, false},
    };
    for (const Case& c : kCases) {
        // A new engine for each row starts with a fresh log, which the count of exactly one line
        // below depends on.
        LevelLook level;
        EnvironmentSetting& env = level.environment();
        if (c.weather) level.engine.prefs().setString("Weather", *c.weather);
        env.SetWeather();
        std::string at = c.weather.value_or("(never stored)");
        EXPECT_EQ(level.sky.material.name, c.sky) << at;
        EXPECT_EQ(level.shown("Rain"), c.rain) << at;
        EXPECT_EQ(level.shown("Snow"), c.snow) << at;
        EXPECT_EQ(level.shown("Headlight"), c.night) << at;
        EXPECT_EQ(level.shown("Lawn"), !c.rain && !c.snow) << at << ": a cover lies over the lawn in rain and snow";
        // Together the two bounds ask for a dimmed but not extinguished sun at night, between 0
        // and 0.5, and for one between 1.0 and 2.0 otherwise.
        EXPECT_LT(level.sun.intensity, c.night ? 0.5f : 2.0f) << at;
        EXPECT_GT(level.sun.intensity, c.night ? 0.0f : 1.0f) << at;
        // Compares two truth values, so it fails both when night leaves the ambient colour alone
        // and when another weather changes it.
        EXPECT_EQ(level.sky.ambientColor == LevelLook::kDayAmbient, !c.night) << at;
        EXPECT_EQ(level.engine.log().count("Inside Weather Function"), 1u) << at;
        EXPECT_EQ(level.engine.log().contains("Set Day Skybox"), std::string(c.sky) == "day_sky") << at;
    }
}

TEST(EnvironmentSettingTest, WeatherOnLoadAppliesTheWeatherOnceAtTheStart) {
    LevelLook level;
    level.behaviour<WeatherOnLoad>().environmentSetting = &level.environment();
    level.engine.prefs().setString("Weather", "Raining");
    level.start();
    // With the frame from start() this makes four frames, and the single log line shows that the
    // weather is not applied again on the later ones.
    level.engine.runFrames(3);
    EXPECT_TRUE(level.shown("Rain"));
    EXPECT_EQ(level.engine.log().count("Inside Weather Function"), 1u);
}

TEST(EnvironmentSettingTest, ASceneWithoutSkySaysSoAndStillShowsTheWeather) {
    LevelLook level;
    // A disabled Skybox counts as no sky. Nothing is stored, so the day sky would be due; the
    // material still named scene_sky shows that the disabled component was passed over.
    level.sky.setEnabled(false);
    EnvironmentSetting& env = level.environment();
    env.SetWeather();
    EXPECT_TRUE(level.engine.log().contains("No Skybox in the scene for the sky of 'EnvironmentSetting'"));
    EXPECT_EQ(level.sky.material.name, "scene_sky");
}

// "Mode" picks the road texture and the sky; every road changes, shown or not, and keeps
// its own colour; other materials stay.
TEST(SetTexturesTest, TheStoredModePicksTheRoadTextureAndTheSky) {
    struct Case {
        std::optional<std::string> mode;
        const char* texture;
        const char* sky;
    };
    // The modes map to list positions: Snow takes entry 0, Night entry 1 and Nature entry 2 of
    // both lists set below. A missing or unknown mode leaves the asphalt and the scene's sky in
    // place.
    const Case kCases[] = {{"Snow", "snowy", "snow_sky"},   {"Night", "wet", "night_sky"},
                           {"Nature", "clean", "day_sky"},  {std::nullopt, "asphalt", "scene_sky"},
                           {"Desert", "asphalt", "scene_sky"}};
    for (const Case& c : kCases) {
        LevelLook level;
        auto& shownRoad = level.renderer("Level 1/Road", "road", {0.5f, 0.5f, 0.5f, 1});
        auto& hiddenRoad = level.renderer("Level 2/Road", "road");
        // Only the parent is switched off, so this road is hidden through its parent while its own
        // switch stays on.
        level.object("Level 2").setActive(false);
        auto& curb = level.renderer("Level 1/Curb", "curb");
        auto& set = level.behaviour<SetTextures>();
        // The curb starts with the same asphalt texture and differs by material name, so its
        // staying unchanged shows that roads are matched by name, not by texture.
        set.roadMaterial = named("road", "asphalt");
        set.textures = {"snowy", "wet", "clean"};
        set.skyBoxes = {named("snow_sky", "sky_overcast"), library("night_sky"), library("day_sky")};
        if (c.mode) level.engine.prefs().setString("Mode", *c.mode);
        level.start();
        std::string at = c.mode.value_or("(never stored)");
        EXPECT_EQ(shownRoad.material.texture, c.texture) << at;
        EXPECT_EQ(hiddenRoad.material.texture, c.texture) << at;
        EXPECT_EQ(shownRoad.material.color, glm::vec4(0.5f, 0.5f, 0.5f, 1)) << at;
        EXPECT_EQ(curb.material.texture, "asphalt") << at;
        EXPECT_EQ(level.sky.material.name, c.sky) << at;
    }
}

TEST(SetTexturesTest, ShortListsAndAnUnnamedMaterialAreReportedNotRead) {
    LevelLook level;
    auto& road = level.renderer("Road", "road");
    auto& set = level.behaviour<SetTextures>();
    set.textures = {"snowy"};
    // Nature needs the third entry, but textures holds one and skyBoxes none. Both cases give the
    // same "is not set" report, and the road and sky stay as they were.
    level.engine.prefs().setString("Mode", "Nature");
    level.start();
    EXPECT_EQ(road.material.texture, "asphalt");
    EXPECT_EQ(level.sky.material.name, "scene_sky");
    EXPECT_TRUE(level.engine.log().contains("SetTextures.textures is not set on 'SetTextures'"));
    EXPECT_TRUE(level.engine.log().contains("SetTextures.skyBoxes is not set on 'SetTextures'"));
}

// The three paint materials take the chosen vehicle's texture; a stored vehicle outside
// the list takes the nearest one's, as the level drives that one.
TEST(SetBikeTexturesTest, TheChosenVehiclesTexturePaintsAllThreeMaterials) {
    struct Case {
        std::optional<int> vehicle;
        const char* texture;
    };
    // Vehicle numbers count from 1, so 3 takes textures[2], "third". With four textures, 9 is
    // brought down to 4 and 0 up to 1; a vehicle never stored counts as 1.
    const Case kCases[] = {{3, "third"}, {std::nullopt, "first"}, {1, "first"}, {4, "fourth"}, {9, "fourth"}, {0, "first"}};
    for (const Case& c : kCases) {
        LevelLook level;
        std::vector<engine::MeshRenderer*> paints;
        for (const char* m : {"body", "cabin", "trim"}) paints.push_back(&level.renderer(std::string("Car/") + m, m));
        auto& other = level.renderer("Car/Glass", "glass");
        auto& set = level.behaviour<SetBikeTextures>();
        // These are separate values from the renderers' materials and share just the name with
        // them, so the name is what ties a paint to its renderer.
        set.mat1 = named("body", "");
        set.mat2 = named("cabin", "");
        set.mat3 = named("trim", "");
        set.textures = {"first", "second", "third", "fourth"};
        if (c.vehicle) level.engine.prefs().setInt("Vehicle", *c.vehicle);
        level.start();
        std::string at = c.vehicle ? std::to_string(*c.vehicle) : "(never stored)";
        for (auto* paint : paints) EXPECT_EQ(paint->material.texture, c.texture) << at << " " << paint->material.name;
        EXPECT_EQ(other.material.texture, "asphalt") << at;
    }
}

}  // namespace
