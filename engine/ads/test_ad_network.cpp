/*
 * Plays an ad network inside the engine's frame. startLoad() and post() only queue work; animate()
 * later delivers it, so callbacks do not run inside the call that queued them. Loads wait out the
 * fill's latency on the realtimeSinceStartup clock, and the engine is suspended while a
 * full-screen ad shows.
 */
#include "engine/ads/test_ad_network.h"

#include <algorithm>

#include "engine/ads/test_first_client.h"
#include "engine/ads/test_second_client.h"

namespace engine {

namespace {
// Absorbs rounding: with a latency of 0.5, a wait measured as 0.4999999 is already due.
constexpr double kTimeSlack = 1e-6;
}

TestAdNetwork::TestAdNetwork(Engine& engine)
    : engine_(engine),
      screen_(engine),
      first_(std::make_unique<TestFirstClient>(*this)),
      second_(std::make_unique<TestSecondClient>(*this)) {}

TestAdNetwork::~TestAdNetwork() = default;

FirstAdClient& TestAdNetwork::first() { return *first_; }
SecondAdClient& TestAdNetwork::second() { return *second_; }

double TestAdNetwork::now() const { return engine_.time().realtimeSinceStartup; }

void TestAdNetwork::request(const std::string& kind, const std::string& adUnitId, const AdRequest& request) {
    std::string entry = kind + ".request";
    log_.add(entry);
    requests_.push_back({entry, adUnitId, request});
}

std::uint64_t TestAdNetwork::startLoad(const std::string& kind, LoadDone done) {
    std::uint64_t id = nextLoad_++;
    loads_.push_back({id, kind, now(), std::move(done)});
    return id;
}

// An id that has finished or is unknown matches nothing, so the call has no effect.
void TestAdNetwork::cancelLoad(std::uint64_t id) {
    std::erase_if(loads_, [id](const Load& l) { return l.id == id; });
}

void TestAdNetwork::post(std::function<void()> event) { posted_.push_back(std::move(event)); }

void TestAdNetwork::input(Engine& engine) {
    if (screen_.showingFullScreen() && engine.input().getKeyDown(KeyCode::Escape)) screen_.closeTopmost();
}

void TestAdNetwork::animate(Engine& engine) {
    raisePosted();
    finishLoads();
    screen_.advance(now());
    // Decided last, so an ad opened or closed by the steps above counts in this same frame.
    engine.setSuspended(screen_.showingFullScreen());
}

void TestAdNetwork::raisePosted() {
    // Events posted while these run wait for the next frame.
    auto events = std::move(posted_);
    posted_.clear();
    for (auto& event : events) event();
}

void TestAdNetwork::finishLoads() {
    // One at a time, so a report may cancel or start loads; the ones it starts wait.
    const std::uint64_t passStart = nextLoad_;
    // Searches afresh each round, because done() may change loads_ and invalidate iterators.
    for (;;) {
        auto due = std::find_if(loads_.begin(), loads_.end(), [&](const Load& l) {
            // The id limit keeps a reload started in a callback from finishing in this pass, which
            // at latency 0 could loop forever. A pending load stays listed and finishes once its
            // fill changes.
            return l.id < passStart && now() - l.requestedAt + kTimeSlack >= fill_.latency() &&
                   fill_.load(l.kind) != LoadFill::Pending;
        });
        if (due == loads_.end()) return;
        // Taken out before done() runs, so the callback can change the list without destroying
        // itself.
        Load load = std::move(*due);
        loads_.erase(due);
        // The fill is read now, not at the request, so a setting changed during the wait decides.
        bool loaded = fill_.load(load.kind) == LoadFill::Load;
        load.done(loaded, loaded ? std::string() : fill_.failMessage());
    }
}

}  // namespace engine
