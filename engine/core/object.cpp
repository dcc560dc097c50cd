/*
 * Maintains a tree in which each node owns its children and components, while parent_ and scene_
 * are plain back pointers that must follow every move. Reparenting detaches the owning pointer
 * from the old list, then hands it to the new parent or scene, and the engine is told once the
 * node is in place. Removing a component or destroying an object only files a request with the
 * engine; the component itself leaves the list in sweepRemovedComponents.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

Object::Object(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Object::~Object() {
    // Children first, then components, each still able to reach this object.
    children_.clear();
    // Without these explicit clears, members would be destroyed in reverse declaration order,
    // components_ before children_.
    components_.clear();
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    engine_.activationChanged(*this);
}

void Object::refreshActive() {
    // A root counts as active only while it is in a scene. Only this object is updated, from its
    // parent's cached flag, so a tree has to be refreshed from parent to child.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
    activeInHierarchy_ = activeSelf_ && parentActive;
}

Object& Object::addChild(std::string childName) {
    auto child = std::make_unique<Object>(engine_, std::move(childName));
    Object& ref = *child;
    adoptChild(std::move(child));
    return ref;
}

void Object::adoptChild(std::unique_ptr<Object> child, int index) {
    child->parent_ = this;
    child->attachToScene(scene_);
    Object& adopted = *child;
    // A negative index, or one past the end, appends.
    auto at = index < 0 || index > static_cast<int>(children_.size()) ? children_.end() : children_.begin() + index;
    children_.insert(at, std::move(child));
    engine_.placedInTree(adopted);
}

std::unique_ptr<Object> Object::detachChild(Object& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Object> owned = std::move(*it);
    children_.erase(it);
    // scene_ stays set here, and setParent relies on it to find the scene that adopts a child
    // moved to the top.
    owned->parent_ = nullptr;
    engine_.structureChanged();
    return owned;
}

void Object::attachToScene(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->attachToScene(scene);
}

void Object::setParent(Object* newParent, bool keepWorldPosition) {
    if (newParent == parent_ || newParent == this || (newParent && newParent->isDescendantOf(*this))) return;
    // The world pose is read before the move, because afterwards the same local values would be
    // relative to another parent.
    glm::vec3 worldPosition = transform_.position();
    glm::quat worldRotation = transform_.rotation();
    std::unique_ptr<Object> self = parent_ ? parent_->detachChild(*this) : (scene_ ? scene_->detachRoot(*this) : nullptr);
    if (!self) return;
    if (newParent) newParent->adoptChild(std::move(self));
    else if (Scene* s = scene_) s->adoptRoot(std::move(self));
    transform_.invalidate();
    if (keepWorldPosition) transform_.setPositionAndRotation(worldPosition, worldRotation);
    engine_.placedInTree(*this);
}

Object* Object::findChild(std::string_view childPath) const {
    const Object* at = this;
    // For "A/B" the first pass finds child A and leaves "B", the second searches A's children. The
    // first match at each level is final, with no backtracking to a later sibling of the same
    // name. An empty path returns this object.
    while (at && !childPath.empty()) {
        auto slash = childPath.find('/');
        std::string_view part = childPath.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& c : at->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        at = next;
        childPath = slash == std::string_view::npos ? std::string_view{} : childPath.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

int Object::siblingIndex() const {
    // A root outside a scene searches its own children, which never include it, so the result is
    // -1.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots() : children_);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::setAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto self = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Moving B in A, B, C, D gives A, C, D, B: the others keep their order.
    std::rotate(self, self + 1, siblings.end());
    engine_.structureChanged();
}

bool Object::isDescendantOf(const Object& ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

std::string Object::path() const {
    std::string out = name_;
    for (const Object* o = parent_; o; o = o->parent_) out = o->name_ + "/" + out;
    if (scene_ && scene_ == &engine_.persistent()) out = "/persistent/" + out;
    return out;
}

Object& Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

Component& Object::addComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    component->attach(*this);
    components_.push_back(std::move(component));
    engine_.componentAdded(ref);
    return ref;
}

void Object::removeComponent(Component& component) {
    if (component.removed()) return;
    // Marked at once, so getComponent skips it while the pointer stays in the list until the
    // sweep.
    component.markRemoved();
    engine_.requestRemove(component);
}

void Object::sweepRemovedComponents() {
    std::erase_if(components_, [](const auto& c) { return c->removed(); });
}

void Object::keepAcrossLoads() {
    // Called on a child, this moves its whole tree.
    Object& top = root();
    if (!top.scene_ || top.scene_ == &engine_.persistent()) return;
    auto owned = top.scene_->detachRoot(top);
    if (owned) engine_.persistent().adoptRoot(std::move(owned));
}

void Object::destroy() {
    if (destroyed_) return;
    engine_.requestDestroy(*this);
}

void Object::markDestroyed() {
    destroyed_ = true;
    for (auto& child : children_) child->markDestroyed();
}

}  // namespace engine
