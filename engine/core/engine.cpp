/*
 * Runs the game frame by frame and keeps the behaviours' lifecycle in step with the object tree.
 * Changes to placement, activation, enabling or components all lead to syncBehaviour(), which
 * decides which hooks are due. The visiting order is cached and rebuilt when a pass finds it
 * stale. Destroys, removals and scene loads requested during a frame are queued, and finishFrame()
 * carries them out once the frame's passes over the behaviours are over.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Beyond this many physics steps in one frame the rest is dropped, so a long stall (or a
// large time scale) cannot make the game spiral.
constexpr int kMaxFixedStepsPerFrame = 50;
// A background load reports at most this until it switches to the built scene.
constexpr float kBuiltProgress = 0.9f;

template <class Visit>
void forEachBehaviour(Object& object, Visit&& visit) {
    for (std::size_t i = 0; i < object.components().size(); ++i)
        if (auto* b = object.components()[i]->asBehaviour(); b && !b->removed()) visit(*b);
}
}  // namespace

Engine::Engine(Options options)
    : options_(options),
      screen_(options.screen),
      random_(options.seed),
      prefs_(std::make_unique<MemoryPrefs>()),
      scene_(std::make_unique<Scene>(*this, "")),
      persistent_(std::make_unique<Scene>(*this, "persistent")) {}

Engine::~Engine() {
    // The scenes go first, while the systems and the scheduler that their teardown may call still
    // exist.
    scene_->clear();
    persistent_->clear();
    pendingDestroys_.clear();
    pendingRemoves_.clear();
    asyncJob_.reset();
    asyncBuilt_.reset();
    // A system may reach the systems added before it as it ends (to detach from them): so
    // they end last to first, each while those before it are still found.
    while (!systems_.empty()) {
        std::unique_ptr<System> last = std::move(systems_.back());
        systems_.pop_back();
        std::erase_if(systemIndex_, [&](const auto& entry) { return entry.second == last.get(); });
    }
}

void Engine::openAddress(const std::string& address) {
    log_.write("Open address: " + address);
    if (addressOpener_) addressOpener_(address);
}

void Engine::setSceneSource(std::unique_ptr<SceneSource> source) { source_ = std::move(source); }

bool Engine::openScene(const std::string& name) {
    if (!source_) {
        log_.write("Scene '" + name + "' cannot be loaded: no scene list");
        return false;
    }
    std::unique_ptr<Scene> built = source_->build(*this, name);
    if (!built) {
        logLoadFailure(name);
        return false;
    }
    switchScene(std::move(built));
    return true;
}

// Before the first scene opens there is nowhere to stay: the empty start scene has no name.
void Engine::logLoadFailure(const std::string& name) {
    std::string stay = scene_->name().empty() ? "" : "; staying in '" + scene_->name() + "'";
    log_.write("Scene '" + name + "' could not be loaded" + stay);
}

void Engine::openScene(std::unique_ptr<Scene> built) { switchScene(std::move(built)); }

void Engine::loadScene(const std::string& name) { pendingScene_ = name; }

std::shared_ptr<AsyncLoad> Engine::loadSceneAsync(const std::string& name) {
    // A new request drops the job or built scene of an earlier one. Without a source the job is
    // null, which advanceAsyncLoad() reports as a failure.
    asyncLoad_ = std::make_shared<AsyncLoad>();
    asyncLoad_->scene = name;
    asyncBuilt_.reset();
    asyncJob_ = source_ ? source_->beginBuild(*this, name) : nullptr;
    return asyncLoad_;
}

Object* Engine::find(std::string_view path) const {
    constexpr std::string_view kPersistent = "/persistent/";
    if (path.starts_with(kPersistent)) return persistent_->find(path.substr(kPersistent.size()));
    return scene_->find(path);
}

void Engine::switchScene(std::unique_ptr<Scene> next) {
    // The old scene is cleared while it is still the current one. Systems are told last, when the
    // new tree has been woken.
    scene_->clear();
    scene_ = std::move(next);
    for (std::size_t i = 0; i < scene_->roots().size(); ++i) wakeTree(*scene_->roots()[i]);
    structureChanged();
    for (auto& s : systems_) s->sceneLoaded(*this);
}

void Engine::wakeTree(Object& root) { syncSubtree(root); }

void Engine::placedInTree(Object& object) {
    structureChanged();
    if (!loading_) syncSubtree(object);
}

void Engine::activationChanged(Object& object) {
    // Activation leaves the full order valid, as it lists inactive objects too, so only the active
    // list is rebuilt. The new version tells a forEachActing() pass under way to go on with the
    // full list.
    ++structureVersion_;
    activeOrderDirty_ = true;
    if (!loading_) syncSubtree(object);
}

void Engine::enabledChanged(Behaviour& behaviour) {
    if (!loading_) syncBehaviour(behaviour);
}

void Engine::componentAdded(Component& component) {
    structureChanged();
    if (loading_) return;
    if (auto* b = component.asBehaviour()) syncBehaviour(*b);
}

void Engine::syncBehaviour(Behaviour& b) {
    if (b.removed()) return;
    Object& o = b.object();
    if (o.activeInHierarchy() && !b.awoken) {
        // Set before the call, so that an awake() which re-enters here by toggling its own
        // behaviour is not run twice.
        b.awoken = true;
        b.awake();
    }
    // Worked out after awake(), which may have changed any of it. live is stored before the hook
    // runs: if onEnable() calls setEnabled(false), the nested call sees live as true and runs
    // onDisable().
    bool shouldLive = b.enabled() && o.activeInHierarchy() && !b.removed();
    if (shouldLive == b.live) return;
    b.live = shouldLive;
    if (shouldLive) b.onEnable();
    else b.onDisable();
}

void Engine::syncSubtree(Object& object) {
    bool wasActive = object.activeInHierarchy();
    object.refreshActive();
    if (wasActive && !object.activeInHierarchy())
        forEachBehaviour(object, [&](Behaviour& b) { scheduler_.stopRoutines(b); });
    forEachBehaviour(object, [&](Behaviour& b) { syncBehaviour(b); });
    // By index: a hook may add children while we walk.
    for (std::size_t i = 0; i < object.children().size(); ++i) syncSubtree(*object.children()[i]);
}

void Engine::endObject(Object& object) {
    // The hooks of all the object's components run before any of their lifetimes end, so an
    // onDestroy() can still reach its siblings through references. A behaviour that was never
    // awoken gets no onDestroy(), and clearing awoken keeps a second pass from repeating it.
    forEachBehaviour(object, [&](Behaviour& b) {
        if (b.live) {
            b.live = false;
            b.onDisable();
        }
        if (b.awoken) b.onDestroy();
        b.awoken = false;
    });
    for (const auto& c : object.components()) {
        c->lifecycleRemoved();
        c->lifetime().end();
    }
    for (std::size_t i = 0; i < object.children().size(); ++i) endObject(*object.children()[i]);
    object.lifetime().end();
}

void Engine::requestDestroy(Object& object) {
    object.markDestroyed();
    pendingDestroys_.emplace_back(&object);
}

void Engine::requestRemove(Component& component) { pendingRemoves_.emplace_back(&component); }

void Engine::rebuildOrder() {
    if (orderDirty_) {
        order_.clear();
        // Parents come before their children, and the scene's roots before the persistent ones.
        // Inactive objects are listed too, so activation alone does not force this walk.
        auto collect = [this](auto&& self, Object& o) -> void {
            forEachBehaviour(o, [&](Behaviour& b) {
                if (b.actsInFrames()) order_.push_back(&b);
            });
            for (const auto& child : o.children()) self(self, *child);
        };
        for (const auto& root : scene_->roots()) collect(collect, *root);
        for (const auto& root : persistent_->roots()) collect(collect, *root);
        orderDirty_ = false;
        activeOrderDirty_ = true;
    }
    if (!activeOrderDirty_) return;
    activeOrder_.clear();
    for (Behaviour* b : order_)
        if (b->object().activeInHierarchy()) activeOrder_.push_back(b);
    activeOrderDirty_ = false;
}

// Visits every behaviour of the order as the full list would, skipping those under
// inactive objects: none of them can come alive until the structure changes (activation
// counts as a change). Once a visit changes it, the rest of the full list is visited.
template <class Visit>
void Engine::forEachActing(Visit&& visit) {
    rebuildOrder();
    const std::uint64_t builtAt = structureVersion_;
    for (std::size_t i = 0; i < activeOrder_.size(); ++i) {
        Behaviour* b = activeOrder_[i];
        visit(*b);
        if (structureVersion_ == builtAt) continue;
        // b is always found, as the active list is drawn from order_. With A, B, C in order_ and B
        // inactive, an A that activates B is followed by B and C; the active list would have
        // skipped B. Behaviours added meanwhile wait for the next pass.
        auto at = static_cast<std::size_t>(std::find(order_.begin(), order_.end(), b) - order_.begin());
        for (std::size_t rest = at + 1; rest < order_.size(); ++rest) visit(*order_[rest]);
        return;
    }
}

void Engine::fixedSteps() {
    // Time left over carries to the next frame: with a 0.02 step, a 0.05 frame runs two steps and
    // keeps 0.01. The 1e-7 slack below keeps a rounding error from putting off a step that is due.
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    // The step length is read each time: a change takes effect from the next step.
    while (fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime) {
        float step = time_.fixedDeltaTime;
        fixedAccumulator_ -= step;
        for (auto& s : systems_) s->fixedStep(*this, step);
        if (++steps >= kMaxFixedStepsPerFrame) {
            fixedAccumulator_ = 0;
            break;
        }
    }
}

void Engine::setSuspended(bool suspended) {
    if (suspended == suspended_) return;
    suspended_ = suspended;
    for (auto& s : systems_) s->suspensionChanged(*this, suspended);
}

void Engine::suspendedFrame() {
    for (auto& s : systems_)
        if (s->runsWhileSuspended()) s->input(*this);
    for (auto& s : systems_)
        if (s->runsWhileSuspended()) s->animate(*this);
    if (!headless())
        for (auto& s : systems_) s->render(*this);
    finishFrame();
}

void Engine::frame(float unscaledSeconds) {
    time_.beginFrame(unscaledSeconds, suspended_);
    input_.beginFrame();
    if (suspended_) return suspendedFrame();
    for (auto& s : systems_) s->input(*this);
    fixedSteps();

    // Starting is a pass of its own, so the behaviours it reaches have all started before the
    // first update(). One created during update() still has started false and takes part from the
    // next frame.
    forEachActing([](Behaviour& b) {
        if (b.live && !b.started) {
            b.started = true;
            b.start();
        }
    });
    forEachActing([](Behaviour& b) {
        if (b.live && b.started) b.update();
    });

    scheduler_.runDueCalls(time_.time, log_);
    scheduler_.resumeRoutines(time_.time, time_.frameCount);

    forEachActing([](Behaviour& b) {
        if (b.live && b.started) b.lateUpdate();
    });

    for (auto& s : systems_) s->animate(*this);
    if (!headless())
        for (auto& s : systems_) s->render(*this);
    finishFrame();
}

void Engine::runFrames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

void Engine::finishFrame() {
    // Taken into a local, since the hooks may ask for more removals, which then wait for the next
    // frame. A destroy requested by these hooks is still handled below, as that queue is taken
    // later.
    auto removes = std::move(pendingRemoves_);
    pendingRemoves_.clear();
    for (auto& ref : removes) {
        Component* c = ref.get();
        if (!c) continue;
        if (auto* b = c->asBehaviour()) {
            if (b->live) b->onDisable();
            b->live = false;
            if (b->awoken) b->onDestroy();
        }
        c->lifecycleRemoved();
        c->lifetime().end();
        c->object().sweepRemovedComponents();
        structureChanged();
    }

    auto destroys = std::move(pendingDestroys_);
    pendingDestroys_.clear();
    for (auto& ref : destroys) {
        Object* o = ref.get();
        if (!o) continue;   // already gone with an ancestor
        endObject(*o);
        if (o->parent()) o->parent()->detachChild(*o);
        else if (o->scene()) o->scene()->detachRoot(*o);
        structureChanged();
    }

    advanceAsyncLoad();
    if (pendingScene_) {
        // Copied and cleared before opening, so a loadScene() called by a hook of the new scene is
        // kept for the next frame.
        std::string name = *pendingScene_;
        pendingScene_.reset();
        openScene(name);
    }
}

void Engine::advanceAsyncLoad() {
    if (!asyncLoad_ || asyncLoad_->isDone) return;
    if (asyncBuilt_) {
        // Held in a local because a hook in the new scene may call loadSceneAsync() and replace
        // asyncLoad_; the load that has just finished must still be the one marked done.
        auto load = asyncLoad_;
        switchScene(std::move(asyncBuilt_));
        load->progress = 1.0f;
        load->isDone = true;
        return;
    }
    // One part is built per frame, and the job's progress is scaled to the built limit: halfway
    // gives 0.45. The switch waits for the frame after the build finishes, so progress rests at
    // 0.9 until then.
    if (asyncJob_ && !asyncJob_->built()) {
        asyncJob_->buildPart();
        if (!asyncJob_->built()) {
            asyncLoad_->progress = kBuiltProgress * asyncJob_->progress();
            return;
        }
    }
    asyncBuilt_ = asyncJob_ ? asyncJob_->finish() : nullptr;
    asyncJob_.reset();
    if (asyncBuilt_) {
        asyncLoad_->progress = kBuiltProgress;
    } else {
        logLoadFailure(asyncLoad_->scene);
        asyncLoad_->failed = true;
        asyncLoad_->isDone = true;
    }
}

namespace {
// A source that cannot build in parts: the whole scene is its one part.
class WholeSceneBuild : public SceneBuildJob {
public:
    WholeSceneBuild(SceneSource& source, Engine& engine, std::string name) : source_(source), engine_(engine), name_(std::move(name)) {}
    bool built() const override { return built_; }
    float progress() const override { return built_ ? 1.0f : 0.0f; }
    void buildPart() override {
        // The flag is set before building, so a failed build is not tried again by finish(), which
        // calls this in case no part was built yet.
        if (std::exchange(built_, true)) return;
        scene_ = source_.build(engine_, name_);
    }
    std::unique_ptr<Scene> finish() override {
        buildPart();
        return std::move(scene_);
    }

private:
    SceneSource& source_;
    Engine& engine_;
    std::string name_;
    bool built_ = false;
    std::unique_ptr<Scene> scene_;
};
}  // namespace

std::unique_ptr<SceneBuildJob> SceneSource::beginBuild(Engine& engine, const std::string& name) {
    return std::make_unique<WholeSceneBuild>(*this, engine, name);
}

}  // namespace engine
