// Engine: owns the open scene, the persistent objects, time, the scheduler, prefs, log,
// random, input and the engine systems (physics, render, audio... each a System).
//
// One call of frame(dt) runs, in this order:
//   1. input: queued key and pointer events become current; systems route them (UI clicks)
//   2. fixed steps: scaled time accumulates; systems step physics at fixedDeltaTime and
//      deliver trigger and collision notifications after each step
//   3. start() of every live behaviour that has not started
//   4. update() of every live behaviour, in tree order
//   5. timed calls that fell due, in due order
//   6. routines whose wait is over, in start order
//   7. lateUpdate()
//   8. systems advance tweens and animations
//   9. systems render; deferred destroys; a requested scene switch
// Tree order: depth first, children in order, components in order; the open scene first,
// then the persistent objects.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/frame_clock.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace engine {

class Engine;
class SceneSource;
class SceneBuildJob;

// An engine module taking part in frames. All hooks optional.
class System {
public:
    virtual ~System() = default;
    virtual void input(Engine&) {}                    // step 1, after key/pointer events are current
    virtual void fixedStep(Engine&, float) {}         // step 2, once per physics step
    virtual void animate(Engine&) {}                  // step 8
    virtual void render(Engine&) {}                   // step 9, skipped when headless
    virtual void sceneLoaded(Engine&) {}              // after a scene switch
    virtual bool runsWhileSuspended() const { return false; }   // its input and animate steps
    virtual void suspensionChanged(Engine&, bool /*suspended*/) {}
};

// A background scene load. The scene is built a part each frame, the progress rising with
// the parts to 0.9 once all are built; the next frame the engine switches to it by itself
// (progress 1, done). A scene that cannot be built ends the load as failed (logged).
struct AsyncLoad {
    std::string scene;
    float progress = 0;
    bool isDone = false;
    bool failed = false;
};

class Engine {
public:
    struct Options {
        bool headless = true;
        float frameLength = 1.0f / 60.0f;   // headless frames
        std::uint32_t seed = 1;
        glm::ivec2 screen{1280, 720};
        std::string saveDir = ".";   // where the game's files live
        std::string dataDir = "assets";
    };
    explicit Engine(Options options);
    Engine() : Engine(Options{}) {}
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const Options& options() const { return options_; }
    bool headless() const { return options_.headless; }
    glm::ivec2 screenSize() const { return screen_; }
    void setScreenSize(glm::ivec2 size) { screen_ = size; }

    Time& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Prefs& prefs() { return *prefs_; }
    // Puts another store in place; the one it replaces is handed back.
    std::unique_ptr<Prefs> setPrefs(std::unique_ptr<Prefs> prefs) {
        std::swap(prefs_, prefs);
        return prefs;
    }

    const std::string& saveDir() const { return options_.saveDir; }
    const std::string& dataDir() const { return options_.dataDir; }

    // Quitting the application: the main loop ends after this frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Opening an address (store page, web link): logged, then handed to the platform.
    void openAddress(const std::string& address);
    void setAddressOpener(std::function<void(const std::string&)> opener) { addressOpener_ = std::move(opener); }

    // Systems, one per type; found by type.
    template <class T>
    T& addSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systemIndex_[std::type_index(typeid(T))] = system.get();
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* system() const {
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Process-wide state of the game's classes: one instance per engine, gone on restart.
    template <class T>
    T& global() {
        auto& slot = globals_[std::type_index(typeid(T))];
        if (!slot) slot = std::shared_ptr<void>(std::make_shared<T>());
        return *static_cast<T*>(slot.get());
    }

    // Scenes.
    Scene& scene() { return *scene_; }
    Scene& persistent() { return *persistent_; }
    void setSceneSource(std::unique_ptr<SceneSource> source);
    SceneSource* sceneSource() const { return source_.get(); }
    bool openScene(const std::string& name);          // now; false (logged) if it cannot load
    void openScene(std::unique_ptr<Scene> built);     // a scene built elsewhere, now
    void loadScene(const std::string& name);          // switch at the end of this frame
    std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
    Object* find(std::string_view path) const;        // open scene, or "/persistent/..."

    void frame(float unscaledSeconds);                // one frame, steps as above
    void frame() { frame(clock_.next(options_.frameLength)); }   // headless: fixed, or scheduled
    FrameClock& frameClock() { return clock_; }
    // The physics steps count afresh from this frame: no part-step carried from before.
    void restartFixedSteps() { fixedAccumulator_ = 0; }
    void runFrames(int count);

    // Suspended, as a phone stops a game that something else covers (a full-screen ad): a
    // frame then reads input, runs the input and animate steps of the systems that work
    // while suspended, and draws; no game time passes (scaled or unscaled) and no physics
    // step, behaviour, timed call, routine, tween or animation of the game runs.
    void setSuspended(bool suspended);
    bool suspended() const { return suspended_; }

    // Rises whenever objects or components are added, removed or moved.
    std::uint64_t structureVersion() const { return structureVersion_; }

private:
    // Lifecycle bookkeeping, told by the scene tree itself.
    friend class Object;
    friend class Behaviour;
    friend class Scene;
    friend class SceneLoader;
    friend class LifecycleHold;
    void placedInTree(Object& object);               // added or moved in the tree: the order changes
    void activationChanged(Object& object);           // setActive: the tree itself stays
    void enabledChanged(Behaviour& behaviour);
    void componentAdded(Component& component);
    void structureChanged() { orderDirty_ = true; ++structureVersion_; }
    void requestDestroy(Object& object);
    void requestRemove(Component& component);
    void endObject(Object& object);                   // lifecycle end of a subtree, no freeing
    bool loading() const { return loading_; }         // under a LifecycleHold
    void wakeTree(Object& root);                      // awake/onEnable a freshly built tree

    void syncBehaviour(Behaviour& b);
    void syncSubtree(Object& object);
    void rebuildOrder();
    template <class Visit>
    void forEachActing(Visit&& visit);
    void fixedSteps();
    void suspendedFrame();
    void finishFrame();
    void switchScene(std::unique_ptr<Scene> next);
    void logLoadFailure(const std::string& name);
    void advanceAsyncLoad();

    Options options_;
    glm::ivec2 screen_;
    Time time_;
    FrameClock clock_;
    Scheduler scheduler_;
    Log log_;
    Random random_;
    Input input_;
    std::unique_ptr<Prefs> prefs_;
    std::vector<std::unique_ptr<System>> systems_;
    std::map<std::type_index, System*> systemIndex_;
    std::map<std::type_index, std::shared_ptr<void>> globals_;
    std::unique_ptr<SceneSource> source_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> persistent_;
    std::optional<std::string> pendingScene_;
    std::shared_ptr<AsyncLoad> asyncLoad_;
    std::unique_ptr<SceneBuildJob> asyncJob_;
    std::unique_ptr<Scene> asyncBuilt_;
    std::vector<ObjectRef> pendingDestroys_;
    std::vector<ComponentRef<Component>> pendingRemoves_;
    std::vector<Behaviour*> order_;   // those that act in frames, in scene order
    // Those of order_ whose object is active: most of a scene lies in inactive subtrees
    // (the levels not played), and a frame skips them. Switching objects on and off
    // refreshes only this list.
    std::vector<Behaviour*> activeOrder_;
    bool orderDirty_ = true;
    bool activeOrderDirty_ = true;
    std::uint64_t structureVersion_ = 0;
    double fixedAccumulator_ = 0;
    bool suspended_ = false;
    bool loading_ = false;
    bool quitRequested_ = false;
    std::function<void(const std::string&)> addressOpener_;
};

// A scene being built a part at a time, for a background load.
class SceneBuildJob {
public:
    virtual ~SceneBuildJob() = default;
    virtual bool built() const = 0;      // every part built
    virtual float progress() const = 0;  // 0..1 of the parts built
    virtual void buildPart() = 0;        // the next part
    virtual std::unique_ptr<Scene> finish() = 0;   // the scene, or null with the problems logged
};

// Where scenes come from: builds a scene by name (the build's scene list, scenario files).
class SceneSource {
public:
    virtual ~SceneSource() = default;
    // The built scene, or null with the problems logged.
    virtual std::unique_ptr<Scene> build(Engine& engine, const std::string& name) = 0;
    // The scene as a job of parts, or null with the problem logged. By default one part:
    // the whole build().
    virtual std::unique_ptr<SceneBuildJob> beginBuild(Engine& engine, const std::string& name);
};

}  // namespace engine
