/*
 * Runs coroutines as frame-based routines. Routines::start runs a new one at once up to its first
 * wait, where the awaiter stores a condition in the routine's `ready`. resumeAll later polls these
 * conditions and resumes the routines whose wait is over. Stopping only sets a flag; cleanup then
 * drops finished entries, and the coroutine frame is destroyed with the last reference to its
 * RoutineState.
 */
#include "engine/core/Routine.h"

#include "engine/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Routines.h"
#include "engine/core/World.h"

namespace engine {

Routine Routine::promise_type::get_return_object() {
    auto s = std::make_shared<RoutineState>();
    s->handle = std::coroutine_handle<promise_type>::from_promise(*this);
    // A plain pointer, because the state owns the coroutine frame that holds this promise; a
    // shared_ptr here would form a cycle.
    state = s.get();
    return Routine(std::move(s));
}

void Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    h.promise().state->done = true;
}

void Routine::promise_type::unhandled_exception() {
    Log::error("a routine ended with an exception");
    state->stopped = true;
}

bool Routine::Awaiter::await_ready() const noexcept {
    return !child || child->finished();
}

bool Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> h) {
    RoutineState* parent = h.promise().state;
    Routines* routines = parent->owner;
    if (!routines) return false;
    Component* host = nullptr;
    if (parent->hasHost) {
        auto locked = parent->host.lock();
        host = locked.get();
    }
    routines->start(host, Routine(child));
    // start has already run the child to its first wait. If it ended there, returning false lets
    // the parent continue without losing a frame.
    if (child->finished()) return false;
    parent->ready = [c = child] { return c->finished(); };
    return true;
}

void RoutineHandle::stop() {
    if (state_ && !state_->finished()) state_->stopped = true;
}

void RoutineHandle::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    h.promise().state->ready = [t = target] { return t->finished(); };
}

void AsyncOperation::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    // `k` keeps the operation's state alive, so `d` stays valid even if the AsyncOperation itself
    // is gone.
    h.promise().state->ready = [k = keep, d = done] { return *d; };
}

void WaitCondition::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    h.promise().state->ready = std::move(ready);
}

WaitCondition waitSeconds(float seconds) {
    World& w = World::current();
    const double until = w.time().time + static_cast<double>(seconds);
    // The small tolerance keeps rounding in the summed clock from costing an extra frame.
    return WaitCondition{[&w, until] { return w.time().time + 1e-9 >= until; }};
}

WaitCondition waitRealSeconds(float seconds) {
    World& w = World::current();
    const double until = w.time().unscaledTime + static_cast<double>(seconds);
    return WaitCondition{[&w, until] { return w.time().unscaledTime + 1e-9 >= until; }};
}

WaitCondition nextFrame() {
    // Always ready, yet it still waits: resumeAll skips a routine whose lastResumeFrame is the
    // current frame.
    return WaitCondition{[] { return true; }};
}

WaitCondition waitUntil(std::function<bool()> condition) {
    return WaitCondition{std::move(condition)};
}

Routines::~Routines() {
    stopAll();
    running_.clear();
}

RoutineHandle Routines::start(Component* host, Routine routine) {
    std::shared_ptr<RoutineState> s = routine.state();
    // A routine runs only once; starting it again just returns another handle to it.
    if (!s || s->started) return RoutineHandle(s);
    s->started = true;
    s->owner = this;
    if (host) {
        s->host = std::static_pointer_cast<Component>(host->shared_from_this());
        s->hasHost = true;
    }
    running_.push_back(s);
    resume(*s);
    if (!resuming_) cleanup();
    return RoutineHandle(s);
}

void Routines::resume(RoutineState& s) {
    if (s.finished() || s.running) return;
    // Cleared before resuming, since the coroutine may store its next condition during the call.
    s.ready = nullptr;
    s.running = true;
    s.lastResumeFrame = world_.time().frameCount;
    s.handle.resume();
    s.running = false;
}

void Routines::resumeAll() {
    resuming_ = true;
    const long frame = world_.time().frameCount;
    // Goes by index because a resumed routine may start others, which grows running_ and would
    // invalidate iterators.
    for (size_t i = 0; i < running_.size(); ++i) {
        std::shared_ptr<RoutineState> s = running_[i];
        if (s->finished() || s->running) continue;
        if (s->hasHost) {
            auto host = s->host.lock();
            if (!host || !host->isAlive() || !host->gameObject().activeInHierarchy() ||
                host->gameObject().isDestroyPending()) {
                s->stopped = true;
                continue;
            }
        }
        if (s->lastResumeFrame == frame) continue;
        // With a condition returning false the routine stays suspended and is asked again next
        // frame.
        if (s->ready && !s->ready()) continue;
        resume(*s);
    }
    resuming_ = false;
    cleanup();
}

void Routines::stopHostedBy(const Component* host) {
    for (auto& s : running_) {
        if (!s->hasHost) continue;
        auto h = s->host.lock();
        // Entries whose host has already expired are stopped too.
        if (!h || h.get() == host) s->stopped = true;
    }
    if (!resuming_) cleanup();
}

void Routines::stopAll() {
    for (auto& s : running_) s->stopped = true;
    if (!resuming_) cleanup();
}

size_t Routines::runningCount() const {
    size_t n = 0;
    for (const auto& s : running_)
        if (!s->finished()) ++n;
    return n;
}

void Routines::cleanup() {
    // A routine that stops itself is still executing, so its entry must stay until it suspends;
    // destroying its frame earlier would be undefined behaviour.
    std::erase_if(running_, [](const std::shared_ptr<RoutineState>& s) { return s->finished() && !s->running; });
}

}  // namespace engine
