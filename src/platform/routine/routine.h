#pragma once
// Multi-frame routines as C++20 coroutines.
//
// A routine starts eagerly: its body runs up to the first co_await when it is called, then
// the scheduler resumes it. Inside, co_await NextFrame(), WaitRealtime(seconds), another
// routine (a fresh one, run as a child) or a RoutineHandle (resumed in the frame the other
// ends). Coroutines take their parameters by value and are never capturing lambdas.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace ZimbryCards::Platform {

class RoutineScheduler;

// Names a started routine; stays valid (and reports not running) after it ends.
struct RoutineHandle {
    RoutineScheduler* scheduler = nullptr;
    uint64_t id = 0;

    bool IsRunning() const;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

class Routine {
public:
    enum class Wait { None, NextFrame, Realtime, Child, Handle };

    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        // What the routine waits for since its last suspension; read by the scheduler.
        Wait wait = Wait::None;
        double seconds = 0;
        uint64_t waitId = 0;
        std::coroutine_handle<promise_type> child;  // owned here until the scheduler adopts it
        std::exception_ptr error;
        std::exception_ptr childError;  // from a child that ended without suspending; reported later
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine never handed to a scheduler is dropped here (an error it raised is logged).
    ~Routine();

    // Finished already (or empty).
    bool Done() const { return !_h || _h.done(); }
    // The exception that ended it, if any.
    std::exception_ptr Error() const { return _h ? _h.promise().error : nullptr; }
    // Gives the coroutine frame to the caller (the scheduler).
    Handle Release() { return std::exchange(_h, {}); }

private:
    explicit Routine(Handle h) : _h(h) {}
    Handle _h;
};

// co_await NextFrame(): resume in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = Routine::Wait::NextFrame; }
    void await_resume() const noexcept {}
};

// co_await WaitRealtime(s): resume in the first later frame at least s unscaled seconds on.
struct WaitRealtime {
    explicit WaitRealtime(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::Realtime;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

// co_await SomeRoutine(args): runs it as a child with the same owner and guard; resumes when it ends.
struct ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) noexcept {
        if (child.Done()) {  // finished in its first segment: go on without waiting
            if (auto err = child.Error()) h.promise().childError = err;
            return false;
        }
        h.promise().wait = Routine::Wait::Child;
        h.promise().child = child.Release();
        return true;
    }
    void await_resume() const noexcept {}
};
inline ChildAwaiter operator co_await(Routine&& r) noexcept { return ChildAwaiter{std::move(r)}; }

// co_await handle: resumes in the frame the other routine ends (at once if it has ended).
struct HandleAwaiter {
    RoutineHandle target;
    bool await_ready() const noexcept { return !target.IsRunning(); }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::Handle;
        h.promise().waitId = target.id;
    }
    void await_resume() const noexcept {}
};
inline HandleAwaiter operator co_await(RoutineHandle h) noexcept { return HandleAwaiter{h}; }

}  // namespace ZimbryCards::Platform
