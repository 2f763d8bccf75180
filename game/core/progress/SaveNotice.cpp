/*
 * Queues the messages the player should hear about the save and hands them out oldest first. Store
 * recovery and failed saves both feed one process-wide queue, and take() removes what it returns.
 * Both sources share one latch, so the cannot-save message is queued once until reset().
 */
#include "game/core/progress/SaveNotice.h"

#include <deque>

#include "engine/KeyValueStore.h"

namespace Corvane::Core::Progress {
namespace {

struct State {
    std::deque<SaveNotice::Notice> queue;
    bool toldCannotSave = false;
};

State& state() {
    static State s;
    return s;
}

void tellCannotSave(const std::string& reason) {
    State& s = state();
    // The latch outlives take(), so later failures stay silent even after the notice was shown.
    if (s.toldCannotSave) return;
    s.toldCannotSave = true;
    s.queue.push_back({SaveNotice::kCannotSave, reason});
}

}  // namespace

void SaveNotice::fromStore(const engine::KeyValueStore& store) {
    const engine::KeyValueStore::Recovery& r = store.recovery();
    if (r.lost()) {
        std::string where = r.movedTo ? *r.movedTo : store.path();
        // Without a moved file there is no kept path to name, so the store's own path goes with
        // the entries-left-out message.
        state().queue.push_back({r.keptEntries || !r.movedTo ? kEntriesLeftOut : kSetAside, where});
    }
    if (!r.unusable.empty()) tellCannotSave(r.unusable);
}

void SaveNotice::saveFailed(const std::string& reason) {
    tellCannotSave(reason.empty() ? "the save store refused the save" : reason);
}

std::optional<SaveNotice::Notice> SaveNotice::take() {
    State& s = state();
    if (s.queue.empty()) return std::nullopt;
    Notice n = std::move(s.queue.front());
    s.queue.pop_front();
    return n;
}

bool SaveNotice::pending() {
    return !state().queue.empty();
}

void SaveNotice::reset() {
    state() = State{};
}

}  // namespace Corvane::Core::Progress
