/*
 * Reaches the ads component without including its class: the type is looked up by name, the
 * component by searching the scenes, its vela field by reflection, and the call by operation name.
 * A step that finds nothing ends the request quietly, while a problem reported by the operation
 * call is logged.
 */
#include "game/play/ad_facade.h"

#include "engine/core/engine.h"

namespace game {

namespace {

engine::Component* findComponentNamed(const engine::Scene& scene, const engine::TypeInfo& type) {
    for (const auto& root : scene.roots())
        for (engine::Component* c : root->getComponentsInChildren<engine::Component>())
            if (type.cast(c)) return c;
    return nullptr;
}

// The facade that survives loads first (the class-wide instance), else one in the open scene.
engine::Component* findFacade(engine::Engine& engine) {
    const engine::TypeInfo* type = engine::registry().find("Ads");
    if (!type) return nullptr;
    if (auto* kept = findComponentNamed(engine.persistent(), *type)) return kept;
    return findComponentNamed(engine.scene(), *type);
}

// A component reference field read back from its "@path#Type" form.
engine::Component* referencedComponent(engine::Engine& engine, engine::Component& holder, const char* field) {
    engine::Json ref = engine::readField(holder, field);
    if (!ref.is_string()) return nullptr;
    // Drops the leading "@" and then splits at the last "#", so a "#" inside the path is kept:
    // "@Root/Net#Kind" gives the path "Root/Net" and the type "Kind".
    std::string text = ref.get<std::string>().substr(1);
    auto hash = text.rfind('#');
    if (hash == std::string::npos) return nullptr;
    engine::Object* target = engine.find(text.substr(0, hash));
    if (!target) return nullptr;
    return engine::componentOfType(*target, text.substr(hash + 1), [](engine::Object&) { return nullptr; });
}

}  // namespace

void showVelaInterstitial(engine::Engine& engine) {
    engine::Component* facade = findFacade(engine);
    engine::Component* vela = facade ? referencedComponent(engine, *facade, "vela") : nullptr;
    if (!vela) return;
    // callOp returns its problem as text, and an empty text means there is nothing to log.
    std::string problem = engine::callOp(*vela, "ShowInterstitial", {});
    if (!problem.empty()) engine.log().write("Ads.vela.ShowInterstitial: " + problem);
}

}  // namespace game
