// A headless engine with the modules level objects use (UI, animation, tweens; physics
// on request), and small helpers to build level objects in code and to touch them.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/anim_module.h"
#include "engine/audio/audio_module.h"
#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_module.h"
#include "engine/render/render_module.h"
#include "engine/tween/tween_module.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_module.h"
#include "engine/vehicle/vehicle_module.h"
#include "game/game_module.h"

namespace level_test {

using namespace engine;

class LevelFixture : public ::testing::Test {
protected:
    LevelFixture() {
        registerUiTypes();
        registerAnimTypes();
        registerPhysicsTypes();
        registerRenderTypes();
        registerVehicleTypes();
        registerAudioTypes();
        game::registerGameTypes();
        engine.log().setEcho(false);
        installUi(engine);
        installAnim(engine);
        installTween(engine);
    }

    // A fixture level from tests/fixtures with the physics and the vehicle package running.
    void loadLevel(const std::string& fixture) {
        installVehicle(engine);
        std::vector<std::string> errors;
        std::filesystem::path assets = std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets";
        auto scene = SceneLoader(engine, assets).loadFile(std::filesystem::path(CURBSIDE_TEST_DIR) / "fixtures" / fixture, errors);
        ASSERT_TRUE(scene) << (errors.empty() ? "" : errors.front());
        engine.openScene(std::move(scene));
    }
    Object& find(const std::string& path) {
        Object* o = engine.find(path);
        EXPECT_TRUE(o) << path;
        return o ? *o : engine.scene().createObject("missing " + path);
    }
    // Holds the desktop driving input, as a player holding keys would.
    void drive(float gas, float brake = 0, float steer = 0) { engine.input().setDriveOverride(DriveAxes{gas, brake, steer}); }

    Object& make(const std::string& name, Object* parent = nullptr) {
        return parent ? parent->addChild(name) : engine.scene().createObject(name);
    }
    // A collider object carrying `tag`, as a vehicle's end, body or wheel would be.
    BoxCollider& collider(const std::string& name, const std::string& tag, Object* parent = nullptr) {
        Object& o = make(name, parent);
        o.setTag(tag);
        return o.addComponent<BoxCollider>();
    }
    Button& button(const std::string& name, bool active = false) {
        Object& o = make(name);
        o.setActive(active);
        return o.addComponent<Button>();
    }
    // Contacts delivered the way the physics delivers them, to every behaviour of `zone`.
    template <class Each>
    static void eachBehaviour(Object& o, Each&& each) {
        for (const auto& c : o.components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled()) each(*b);
    }
    void enter(Object& zone, Collider& other) {
        eachBehaviour(zone, [&](Behaviour& b) { b.onTriggerEnter(other); });
    }
    void exit(Object& zone, Collider& other) {
        eachBehaviour(zone, [&](Behaviour& b) { b.onTriggerExit(other); });
    }
    void collide(Object& self, Object& other) {
        Collision c;
        c.gameObject = &other;
        eachBehaviour(self, [&](Behaviour& b) { b.onCollisionEnter(c); });
    }
    void seconds(float s) { engine.runFrames(static_cast<int>(s * 60 + 0.5f)); }

    Engine engine;
};

}  // namespace level_test
