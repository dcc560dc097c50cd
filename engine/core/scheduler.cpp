/*
 * Keeps timed calls in a heap and coroutines in a plain list, and steps both with the clock values
 * its caller passes in. A timed call goes through schedule and push, and runDueCalls later pops it
 * and calls the operation by name. A coroutine is handed over in start, and resumeRoutines resumes
 * it whenever its wait is over. Each entry holds a Ref that tells whether its owner still lives,
 * and a plain address used just for comparing. Routines are marked stopped first and destroyed in
 * sweep.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

namespace engine {

namespace {
// Frame times are sums of float frame lengths; a wait of exactly k frames must not miss
// its frame to rounding.
constexpr double kTimeSlack = 1e-6;

// The standard heap functions keep the greatest element in front, so comparing by "later" puts the
// earliest call there. Of two calls due at 2.0 with numbers 4 and 7, number 4 runs first.
bool later(const auto& a, const auto& b) { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
}  // namespace

Scheduler::~Scheduler() {
    // The handles were released to this list in start, so frames still suspended are freed here.
    for (Running& r : routines_)
        if (r.handle) r.handle.destroy();
}

void Scheduler::invoke(Behaviour& owner, std::string_view op, float delay, double now, Log& log) {
    schedule(owner, op, delay, -1.0f, now, log);
}

void Scheduler::invokeRepeating(Behaviour& owner, std::string_view op, float delay, float interval,
                                double now, Log& log) {
    // A negative interval would read as "once", so it is raised to 0, which repeats every frame.
    schedule(owner, op, delay, std::max(0.0f, interval), now, log);
}

void Scheduler::schedule(Behaviour& owner, std::string_view op, float delay, float interval, double now, Log& log) {
    if (!hasOp(owner, op)) {
        const TypeInfo* info = registry().typeOf(owner);
        std::string type = info ? info->name : "unregistered behaviour";
        // The set remembers each pair of type and operation, so the same mistake is logged once
        // however often it is made.
        if (reportedUnknown_.emplace(type, std::string(op)).second)
            log.write("Timed call '" + std::string(op) + "' is not an operation of " + type);
        return;
    }
    push({Ref<Behaviour>(&owner), &owner, std::string(op), now + std::max(0.0f, delay), interval, nextSeq_++});
}

void Scheduler::push(Call call) {
    calls_.push_back(std::move(call));
    std::push_heap(calls_.begin(), calls_.end(), [](const Call& a, const Call& b) { return later(a, b); });
}

Scheduler::Call Scheduler::pop() {
    std::pop_heap(calls_.begin(), calls_.end(), [](const Call& a, const Call& b) { return later(a, b); });
    Call call = std::move(calls_.back());
    calls_.pop_back();
    return call;
}

void Scheduler::cancel(const Behaviour& owner, std::string_view op) {
    // Taking entries out of the middle breaks the heap order, hence the rebuild below.
    std::erase_if(calls_, [&](const Call& c) { return c.key == &owner && (op.empty() || c.op == op); });
    std::make_heap(calls_.begin(), calls_.end(), [](const Call& a, const Call& b) { return later(a, b); });
}

bool Scheduler::isInvoking(const Behaviour& owner, std::string_view op) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.key == &owner && (op.empty() || c.op == op); });
}

void Scheduler::runDueCalls(double now, Log& log) {
    // Calls scheduled while this pass runs wait for the next frame, even with no delay;
    // a repeating call keeps its sequence number, so one that fell behind catches up here.
    const std::uint64_t passStart = nextSeq_;
    // Set apart rather than pushed straight back, which would bring them to the front again and
    // keep the loop from ending.
    std::vector<Call> deferred;
    while (!calls_.empty() && calls_.front().due <= now + kTimeSlack) {
        Call call = pop();
        if (call.seq >= passStart) {
            deferred.push_back(std::move(call));
            continue;
        }
        Behaviour* owner = call.owner.get();
        // A call whose owner is gone is dropped, and its repetition with it.
        if (!owner) continue;
        if (call.interval >= 0) {
            // The next turn is queued before the operation runs, so the operation can cancel its
            // own repetition.
            Call next = call;
            // With interval 0.5, due 1.0 and now 2.1, the call runs for 1.0, 1.5 and 2.0 in this
            // pass and is left due at 2.5. With interval 0 the due time lands just past the loop's
            // limit, so it waits for a later pass.
            next.due = call.interval > 0 ? call.due + call.interval : now + kTimeSlack * 2;
            if (call.interval == 0) next.seq = nextSeq_++;
            push(std::move(next));
        }
        std::string problem = callOp(*owner, call.op, {});
        if (!problem.empty()) log.write(problem);
    }
    for (Call& c : deferred) push(std::move(c));
}

void Scheduler::start(Behaviour& owner, Routine routine, double now, std::int64_t frame) {
    if (routine.done()) return;   // finished without waiting
    // Recording the current frame keeps ready from resuming the routine before a later one.
    Running r{Ref<Behaviour>(&owner), &owner, routine.release(), now, frame};
    routines_.push_back(r);
}

// A routine may stop its owner's routines, itself included, while it runs. Destroying it then
// would free the frame being executed, so during a resume pass they are just marked and swept at
// its end.
void Scheduler::stopRoutines(const Behaviour& owner) {
    for (Running& r : routines_)
        if (r.key == &owner) r.stopped = true;
    if (!resuming_) sweep();
}

bool Scheduler::ready(const Running& r, double now, std::int64_t frame) {
    if (r.stopped || frame <= r.waitFrame) return false;
    const auto& p = r.handle.promise();
    // A wait of 0.5 begun at 3.0 is over once now reaches 3.5, less the slack.
    if (p.wait == Routine::promise_type::Wait::Seconds) return now - r.waitStart + kTimeSlack >= p.seconds;
    return true;
}

void Scheduler::resumeRoutines(double now, std::int64_t frame) {
    resuming_ = true;
    // By index: a routine may start others, which join the end of the list.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (!routines_[i].owner.alive()) routines_[i].stopped = true;
        if (!ready(routines_[i], now, frame)) continue;
        // The handle is copied and the entry looked up again after resuming, because a routine
        // started meanwhile can make the vector move its elements.
        Routine::Handle h = routines_[i].handle;
        h.resume();
        Running& r = routines_[i];
        if (h.done()) r.stopped = true;
        // The next wait counts from this resume, not from when the last one should have ended.
        r.waitStart = now;
        r.waitFrame = frame;
    }
    resuming_ = false;
    sweep();
}

void Scheduler::sweep() {
    // The remaining entries keep their order, so routines still resume in the order they were
    // started.
    std::erase_if(routines_, [](Running& r) {
        if (!r.stopped) return false;
        r.handle.destroy();
        return true;
    });
}

void Scheduler::forget(const Behaviour& owner) {
    cancel(owner);
    stopRoutines(owner);
}

}  // namespace engine
