// Routine: a timed routine written as a C++20 coroutine.
//
//   engine::Routine Blink(Sprite* s) {
//       for (;;) { s->visible = !s->visible; co_await engine::waitSeconds(0.5f); }
//   }
//   component.startRoutine(Blink(sprite));
//
// A routine may wait game seconds (waitSeconds: it stands still while the time scale is 0),
// real seconds (waitRealSeconds), one frame (nextFrame), a condition (waitUntil), another
// routine (co_await a Routine starts it with the same host and waits for its end; co_await a
// RoutineHandle waits for a routine already running) or an asynchronous operation
// (co_await an AsyncOperation). Routines resume in the routine phase of a frame, after
// Update; a routine never resumes twice in one frame.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Component;
class Routines;

struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&&) noexcept = default;
    Routine& operator=(Routine&&) noexcept = default;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    bool valid() const { return state_ != nullptr; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

    // co_await Routine: starts it with the awaiting routine's host and waits for its end.
    struct Awaiter {
        std::shared_ptr<RoutineState> child;
        bool await_ready() const noexcept;
        bool await_suspend(std::coroutine_handle<promise_type> h);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{std::move(state_)}; }

private:
    explicit Routine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    std::shared_ptr<RoutineState> state_;
};

struct RoutineState {
    std::coroutine_handle<Routine::promise_type> handle;
    std::weak_ptr<Component> host;  // empty host: a free routine of the world
    bool hasHost = false;
    bool started = false;
    bool done = false;     // ran to its end
    bool stopped = false;  // stopped before its end (host gone, stop called, exception)
    bool running = false;  // currently executing (between resume and suspend)
    long lastResumeFrame = -1;
    std::function<bool()> ready;  // the wait condition; empty: ready
    Routines* owner = nullptr;

    bool finished() const { return done || stopped; }
    ~RoutineState() {
        if (handle) handle.destroy();
    }
};

// A handle to a running routine: stop it, ask whether it has ended, or co_await it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool valid() const { return state_ != nullptr; }
    bool finished() const { return !state_ || state_->finished(); }
    void stop();

    struct Awaiter {
        std::shared_ptr<RoutineState> target;
        bool await_ready() const noexcept { return !target || target->finished(); }
        void await_suspend(std::coroutine_handle<Routine::promise_type> h);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

private:
    std::shared_ptr<RoutineState> state_;
};

// An operation that completes later (a load, a lookup); routines can co_await it.
class AsyncOperation {
public:
    AsyncOperation() : state_(std::make_shared<State>()) {}
    bool isDone() const { return state_->done; }
    void complete() { state_->done = true; }
    float progress() const { return state_->done ? 1.f : state_->progress; }
    void setProgress(float p) { state_->progress = p; }

    struct Awaiter {
        std::shared_ptr<const void> keep;
        const bool* done;
        bool await_ready() const noexcept { return *done; }
        void await_suspend(std::coroutine_handle<Routine::promise_type> h);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{state_, &state_->done}; }

private:
    struct State {
        bool done = false;
        float progress = 0;
    };
    std::shared_ptr<State> state_;
};

struct WaitCondition {
    std::function<bool()> ready;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

// Resumes once the game clock has advanced `seconds` from now (stands still at time scale 0).
WaitCondition waitSeconds(float seconds);
// Resumes once `seconds` of real time have passed.
WaitCondition waitRealSeconds(float seconds);
// Resumes in the next frame's routine phase.
WaitCondition nextFrame();
WaitCondition waitUntil(std::function<bool()> condition);

}  // namespace engine
