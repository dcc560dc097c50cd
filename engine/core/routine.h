// Routine: a behaviour's stepwise routine, written as a C++20 coroutine.
//   Routine Blink() { for (;;) { flip(); co_await waitSeconds(0.5f); } }
//   startRoutine(Blink());
// The body runs at once up to its first co_await; the scheduler resumes it afterwards.
#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type {
        enum class Wait { None, Frame, Seconds };
        Wait wait = Wait::None;
        float seconds = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }   // game code throws nothing
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }   // the scheduler takes it over
    bool done() const { return !handle_ || handle_.done(); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = Routine::promise_type::Wait::Frame; }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::Seconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

inline NextFrame nextFrame() { return {}; }                         // resume in the next frame
inline WaitSeconds waitSeconds(float seconds) { return {seconds}; }  // scaled seconds

}  // namespace engine
