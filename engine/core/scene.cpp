/*
 * Owns the root objects of one scene and tells the engine whenever that list changes. Roots enter
 * through adoptRoot and leave through detachRoot, which hands over ownership, or clear, which ends
 * and destroys them.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() { roots_.clear(); }

Object& Scene::createObject(std::string objectName) {
    auto object = std::make_unique<Object>(engine_, std::move(objectName));
    Object& ref = *object;
    adoptRoot(std::move(object));
    // Follows adoption, so the object is already in the tree; skipped while the engine is loading.
    if (!engine_.loading()) engine_.placedInTree(ref);
    return ref;
}

// For "Car/Wheel" the first root named "Car" decides; later roots of that name are not tried.
Object* Scene::find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name() != first) continue;
        return slash == std::string_view::npos ? root.get() : root->findChild(path.substr(slash + 1));
    }
    return nullptr;
}

std::unique_ptr<Object> Scene::detachRoot(Object& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<Object> owned = std::move(*it);
    roots_.erase(it);
    engine_.structureChanged();
    return owned;
}

void Scene::adoptRoot(std::unique_ptr<Object> root, int index) {
    root->attachToScene(this);
    auto at = index < 0 || index > static_cast<int>(roots_.size()) ? roots_.end() : roots_.begin() + index;
    roots_.insert(at, std::move(root));
    engine_.structureChanged();
}

void Scene::clear() {
    // Ends all roots before any is destroyed.
    for (const auto& root : roots_) engine_.endObject(*root);
    roots_.clear();
    engine_.structureChanged();
}

}  // namespace engine
