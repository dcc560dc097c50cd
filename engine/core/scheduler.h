// Scheduler: timed calls by operation name and coroutine routines, both in scaled time.
// Timed calls due in a frame run in the frame's timed-call step, in the order they fall
// due; routines whose wait is over resume after them, in the order they were started.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Behaviour;
class Log;

class Scheduler {
public:
    ~Scheduler();

    void invoke(Behaviour& owner, std::string_view op, float delay, double now, Log& log);
    void invokeRepeating(Behaviour& owner, std::string_view op, float delay, float interval, double now, Log& log);
    void cancel(const Behaviour& owner, std::string_view op = {});   // empty op: all of owner's
    bool isInvoking(const Behaviour& owner, std::string_view op = {}) const;
    void runDueCalls(double now, Log& log);

    void start(Behaviour& owner, Routine routine, double now, std::int64_t frame);
    void stopRoutines(const Behaviour& owner);
    void resumeRoutines(double now, std::int64_t frame);

    void forget(const Behaviour& owner);   // the behaviour is going away
    std::size_t pendingCalls() const { return calls_.size(); }
    std::size_t runningRoutines() const { return routines_.size(); }

private:
    struct Call {
        Ref<Behaviour> owner;
        const Behaviour* key;
        std::string op;
        double due;
        float interval;   // < 0: once
        std::uint64_t seq;
    };
    struct Running {
        Ref<Behaviour> owner;
        const Behaviour* key;
        Routine::Handle handle;
        double waitStart;
        std::int64_t waitFrame;
        bool stopped = false;
    };
    void schedule(Behaviour& owner, std::string_view op, float delay, float interval, double now, Log& log);
    void push(Call call);
    Call pop();
    static bool ready(const Running& r, double now, std::int64_t frame);
    void sweep();

    std::vector<Call> calls_;   // a min-heap on (due, seq)
    std::uint64_t nextSeq_ = 0;
    std::vector<Running> routines_;
    bool resuming_ = false;
    std::set<std::pair<std::string, std::string>> reportedUnknown_;
};

}  // namespace engine
