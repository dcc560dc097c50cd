/*
 * Loads the level's kept track on start, builds a body from the vehicle's visible meshes, and
 * moves that body along the track on each update. When start() stops early, body_ stays unset and
 * update() returns at once, so the conditions are checked in one place.
 */
#include "game/replay/ghost.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/game_manager.h"
#include "game/replay/replay_store.h"
#include "game/aids/setting_switch.h"

namespace game {

namespace {
// Shown in the vehicle as it stands: every object between it and the vehicle is switched on.
bool shownIn(const engine::Object& object, const engine::Object& vehicle) {
    // The walk ends before the vehicle itself, so its own active flag does not count: a car that
    // is switched off can still be copied.
    for (const engine::Object* o = &object; o && o != &vehicle; o = o->parent())
        if (!o->activeSelf()) return false;
    return true;
}

// Splits a matrix into position, rotation and scale. The length of each axis column is the scale,
// and dividing by it leaves the pure turn: a column (0, 2, 0) gives scale 2 and axis (0, 1, 0). No
// axis may have zero length.
void placeRelative(engine::Object& part, const glm::mat4& m) {
    glm::vec3 scale{glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
    glm::mat3 turn(glm::vec3(m[0]) / scale.x, glm::vec3(m[1]) / scale.y, glm::vec3(m[2]) / scale.z);
    part.transform().setLocalPosition(glm::vec3(m[3]));
    part.transform().setLocalRotation(glm::quat_cast(turn));
    part.transform().setLocalScale(scale);
}
}  // namespace

bool Ghost::loadTrack(int level) {
    std::filesystem::path file = ReplayStore(engine().saveDir()).file(ReplayStore::ghostOf(level));
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return false;
    std::string problem;
    if (ReplayStore::load(file, track_, problem) && track_.level == level && !track_.empty()) return true;
    engine().log().write("No ghost for this level: " + (problem.empty() ? file.string() + ": another level's track" : problem));
    return false;
}

void Ghost::buildBody(const engine::Object& vehicle) {
    engine::Object& body = object().addChild("Ghost Car");
    glm::mat4 toVehicle = vehicle.transform().worldToLocal();
    for (auto* renderer : vehicle.getComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!shownIn(renderer->object(), vehicle)) continue;
        engine::Object& part = body.addChild(renderer->object().name());
        // Places the part relative to the vehicle, so parts from any depth can hang directly under
        // the body and follow when it moves.
        placeRelative(part, toVehicle * renderer->object().transform().localToWorld());
        auto& copy = part.addComponent<engine::MeshRenderer>();
        copy.mesh = renderer->mesh;
        copy.material = renderer->material;
        // Paler and see-through: plainly not a car to avoid.
        copy.material.color = glm::vec4(glm::mix(glm::vec3(copy.material.color), glm::vec3(0.85f, 0.92f, 1.0f), 0.4f), opacity);
    }
    body_.reset(&body);
}

void Ghost::start() {
    auto* gm = need(gameManager, "gameManager");
    if (!gm || !SettingSwitch::isOn(engine(), kSetting) || !loadTrack(gm->levelNo)) return;
    int vehicle = track_.vehicle;
    // Vehicle numbers start at 1, so vehicle 2 is Vehicles[1].
    if (vehicle < 1 || vehicle > static_cast<int>(gm->Vehicles.size()) || !gm->Vehicles[vehicle - 1]) return;
    buildBody(*gm->Vehicles[vehicle - 1].get());
    // Sets the body on the track now, not at the next update.
    update();
}

void Ghost::update() {
    auto* body = body_.get();
    auto* gm = gameManager.get();
    auto* level = gm ? gm->levelManager.get() : nullptr;
    if (!body || !level) return;
    // The elapsed time is the total less the manager's time: a total of 120 and a time of 90 ask
    // for the pose at 30 s.
    GhostPose pose = track_.at(level->levelTotalTime - gm->time);
    body->transform().setPositionAndRotation(pose.position, pose.rotation);
}

void Ghost::reflect(engine::Reflect<Ghost>& r) {
    r.field("gameManager", &Ghost::gameManager).field("opacity", &Ghost::opacity);
}

}  // namespace game
