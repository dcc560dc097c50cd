/*
 * Lets a scenario cause physics events by hand. Each step function looks up its objects with
 * stepObject and returns an empty string on success, or a message naming the problem. trigger and
 * collide call the delivery functions directly, so the objects need not touch in the Bullet world.
 * place goes through the PhysicsSystem when there is one, so that bodies stop as well as move.
 */
#include "engine/physics/physics_scenario_steps.h"

#include "engine/core/codecs.h"
#include "engine/core/engine.h"
#include "engine/core/scenario_core_steps.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_delivery.h"
#include "engine/physics/physics_system.h"

namespace engine {

namespace {

// The collider a step means on an object: one of the wanted kind on it, else below it.
Collider* colliderOf(Object& object, bool trigger) {
    // The wanted kind is a preference: asked for a trigger, an object with just a solid collider
    // of its own gives that one, even if a child has a trigger.
    auto pick = [trigger](const std::vector<Collider*>& found) -> Collider* {
        for (Collider* c : found)
            if (c->isTrigger == trigger) return c;
        return found.empty() ? nullptr : found.front();
    };
    std::vector<Collider*> own;
    for (const auto& c : object.components())
        if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && !c->removed()) own.push_back(collider);
    if (Collider* c = pick(own)) return c;
    return pick(object.getComponentsInChildren<Collider>(true));
}

std::string trigger(const Json& step, Engine& engine, FieldContext&) {
    // A value that is not a string becomes empty and fails the check below with the same message
    // as a wrong word.
    std::string phase = step["trigger"].is_string() ? step["trigger"].get<std::string>() : "";
    if (phase != "enter" && phase != "exit") return "\"trigger\": \"enter\" or \"exit\"";
    std::string problem;
    Object* zone = stepObject(engine, step.value("zone", Json()), problem);
    if (!zone) return "\"zone\": " + problem;
    Object* by = stepObject(engine, step.value("by", Json()), problem);
    if (!by) return "\"by\": " + problem;
    Collider* zoneCollider = colliderOf(*zone, true);
    Collider* byCollider = colliderOf(*by, false);
    if (!zoneCollider) return "a collider on '" + zone->path() + "', got none";
    if (!byCollider) return "a collider on '" + by->path() + "', got none";
    if (phase == "enter") deliverTriggerEnter(*zoneCollider, *byCollider);
    else deliverTriggerExit(*zoneCollider, *byCollider);
    return {};
}

std::string collide(const Json& step, Engine& engine, FieldContext&) {
    std::string problem;
    Object* a = stepObject(engine, step["collide"], problem);
    if (!a) return problem;
    Object* b = stepObject(engine, step.value("with", Json()), problem);
    if (!b) return "\"with\": " + problem;
    glm::vec3 pa = a->transform().position(), pb = b->transform().position();
    glm::vec3 apart = pa - pb;
    // Points from b toward a: a at (0, 2, 0) and b at the origin give (0, 1, 0). Objects at the
    // same place have no direction to normalize, so up is used.
    glm::vec3 normal = glm::length(apart) > 1e-6f ? glm::normalize(apart) : glm::vec3(0, 1, 0);
    deliverCollisionEnter(*a, colliderOf(*a, false), *b, colliderOf(*b, false), (pa + pb) * 0.5f, normal);
    return {};
}

std::string place(const Json& step, Engine& engine, FieldContext& refs) {
    std::string problem;
    Object* o = stepObject(engine, step["place"], problem);
    if (!o) return problem;
    // Starts from the current pose, so a step may give just a position or just a rotation. Both
    // are read before the object moves, and a bad value leaves it where it was.
    glm::vec3 position = o->transform().position();
    glm::quat rotation = o->transform().rotation();
    if (step.contains("position") && !Codec<glm::vec3>::read(step["position"], position, refs))
        return "\"position\": " + (refs.errors.empty() ? std::string("[x,y,z]") : refs.errors.back());
    if (step.contains("rotation") && !Codec<glm::quat>::read(step["rotation"], rotation, refs))
        return "\"rotation\": " + (refs.errors.empty() ? std::string("[x,y,z] degrees or {\"quat\": [x,y,z,w]}") : refs.errors.back());
    if (auto* physics = engine.system<PhysicsSystem>()) physics->place(*o, position, rotation);
    else o->transform().setPositionAndRotation(position, rotation);
    return {};
}

}  // namespace

void addPhysicsScenarioSteps(ScenarioSteps& table) {
    table.addStep("trigger", trigger);
    table.addStep("collide", collide);
    table.addStep("place", place);
}

}  // namespace engine
