// The small level scene with the driving aids added: the parking sensors with a segment
// arc at each end, the guide lines on the rear view (and the game's switch that shows it in
// reverse), a rear camera on the car, and a wall that each case places.
// The player's car stands at the origin facing +Z; it is kinematic, so it stays put.
#pragma once
#include "engine/physics/physics_system.h"
#include "engine/vehicle/car_controller.h"
#include "tests/play/level_scene.h"

namespace aids_test {

inline void addAids(engine::Json& doc) {
    auto segments = [](const std::string& end) {
        engine::Json list = engine::Json::array(), objects = engine::Json::array();
        for (int i = 1; i <= 4; ++i) {
            list.push_back("@Arcs/" + end + " " + std::to_string(i));
            objects.push_back({{"name", end + " " + std::to_string(i)}});
        }
        return std::pair{list, objects};
    };
    auto [front, frontObjects] = segments("Front");
    auto [rear, rearObjects] = segments("Rear");
    engine::Json arcs = {{"name", "Arcs"}, {"children", frontObjects}};
    for (auto& o : rearObjects) arcs["children"].push_back(o);
    doc["objects"].push_back(arcs);
    doc["objects"].push_back({{"name", "Wall"}, {"transform", {{"position", {0, 0.5, -50}}}},
                              {"components", {{{"type", "BoxCollider"}, {"size", {8, 3, 0.2}}}}}});
    doc["objects"].push_back({{"name", "Driving Aids"},
                              {"components",
                               {{{"type", "ParkingSensors"}, {"gameManager", "@GameManager#GameManager"},
                                 {"frontSegments", front}, {"rearSegments", rear}, {"display", "@Arcs"}},
                                {{"type", "GuideLines"}, {"gameManager", "@GameManager#GameManager"},
                                 {"lines", "@HUD/Rear View/Guide Lines"}},
                                {{"type", "RearViewSwitch"}, {"gameManager", "@GameManager#GameManager"}}}}});
    for (auto& o : doc["objects"]) {
        if (o["name"] == "HUD")
            for (auto& c : o["children"])
                if (c["name"] == "Rear View") {
                    c["rect"] = {{"anchorMin", {0.5, 1}}, {"anchorMax", {0.5, 1}}, {"sizeDelta", {320, 180}}};
                    c["children"] = {{{"name", "Guide Lines"},
                                      {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}}};
                }
        // A rear camera where the game's cars have theirs: above the bumper, looking back and down.
        if (o["name"] == "Car 1")
            o["children"] = {{{"name", "Rear Camera"}, {"active", false},
                              {"transform", {{"position", {0, 0.89, -2.13}}, {"rotation", {22, 180, 0}}}},
                              {"components", {{{"type", "Camera"}, {"fieldOfView", 70}}}}}};
    }
}

class AidsScene : public play_test::LevelScene {
protected:
    void openLevel(const std::map<std::string, int>& prefs = {}) {
        std::map<std::string, int> all{{"Level", 1}, {"Vehicle", 1}};
        all.insert(prefs.begin(), prefs.end());
        open(all, addAids);
        place("Car 1", {0, 0.5f, 0}, 0);
        frames(2);
    }
    // The wall square across the car's path, its near face `distance` m from the bumper
    // (the car's body reaches 2.3 m either way from its centre).
    void wallAt(float distance, float side) {
        place("Wall", {0, 0.5f, side * (2.3f + distance + 0.1f)}, 0);
        frames(2);
    }
    void place(const std::string& path, glm::vec3 position, float yaw) {
        engine->system<engine::PhysicsSystem>()->place(object(path), position, glm::quat(glm::radians(glm::vec3(0, yaw, 0))));
    }
    engine::CarController& car() { return *object("Car 1").getComponent<engine::CarController>(); }
};

}  // namespace aids_test
