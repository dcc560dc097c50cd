// Test behaviours that write what happens to them into a shared journal.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/routine.h"

namespace testing_support {

using Journal = std::vector<std::string>;

// Turns each hook into a "label.hook" entry. The journal is null until addRecorder sets it, so
// hooks that run inside addComponent go unrecorded unless a hold or an inactive object delays
// them.
class Recorder : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Recorder";
    Journal* journal = nullptr;
    std::string label;
    int updates = 0;

    void note(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void onDisable() override { note("onDisable"); }
    void start() override { note("start"); }
    void update() override {
        ++updates;
        // Later updates are only counted, so a journal stays the same length however many frames
        // run. If the first update comes before the journal is set, no update is ever noted.
        if (journal && updates == 1) note("update");
    }
    void onDestroy() override { note("onDestroy"); }
    void Ping() { note("Ping"); }
    void Tick() { note("Tick"); }

    static void reflect(engine::Reflect<Recorder>& r) {
        r.field("label", &Recorder::label).op("Ping", &Recorder::Ping).op("Tick", &Recorder::Tick);
    }
};

inline Recorder& addRecorder(engine::Object& o, Journal& j, std::string label) {
    auto& r = o.addComponent<Recorder>();
    r.journal = &j;
    r.label = std::move(label);
    return r;
}

}  // namespace testing_support
