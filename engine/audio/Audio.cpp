/*
 * Checks and records each play, then passes it to the process-wide back end. The back end and the
 * record are shared by all Audio objects, while the global volume belongs to each one. A null back
 * end is in place from the start, so calls need no check for a missing device.
 */
#include "engine/audio/Audio.h"

#include <deque>
#include <map>
#include <set>

#include "engine/Log.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundLibrary.h"

namespace engine {

namespace {
float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    std::map<std::string, int> counts;
    std::deque<AudioPlay> recent;
    int total = 0;
    std::set<std::string> reportedMissing;
};

State& state() {
    static State s;
    return s;
}
}  // namespace

void Audio::setVolume(float v) {
    // NaN reads as silence rather than slipping past the clamp.
    volume_ = v == v ? clamp01(v) : 0.f;
    state().backend->setMasterVolume(volume_);
}

void Audio::play(const std::string& clip, float volume) {
    State& s = state();
    if (!SoundLibrary::has(clip)) {
        // insert() reports true only for a name not seen before, which limits the error to one per
        // clip until resetRecord().
        if (s.reportedMissing.insert(clip).second) Log::error("audio: no sound '" + clip + "'");
        return;
    }
    const float v = volume == volume ? clamp01(volume) : 0.f;
    ++s.counts[clip];
    ++s.total;
    // The record keeps the product, 0.5 under a global 0.5 giving 0.25, while the back end gets
    // both factors apart.
    s.recent.push_back({clip, v * volume_});
    if (s.recent.size() > kRecordedPlays) s.recent.pop_front();
    // A silent play is still counted above but does not take up the back end.
    if (v * volume_ <= 0) return;
    s.backend->play(clip, v, volume_);
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    State& s = state();
    s.backend->stopAll();
    s.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

AudioBackend& Audio::backend() {
    return *state().backend;
}

int Audio::playCount(const std::string& clip) {
    const State& s = state();
    // find() rather than [], so that asking about a clip adds no entry.
    auto it = s.counts.find(clip);
    return it == s.counts.end() ? 0 : it->second;
}

int Audio::totalPlays() {
    return state().total;
}

std::vector<AudioPlay> Audio::lastPlays() {
    const State& s = state();
    return {s.recent.begin(), s.recent.end()};
}

void Audio::resetRecord() {
    State& s = state();
    s.counts.clear();
    s.recent.clear();
    s.total = 0;
    s.reportedMissing.clear();
}

}  // namespace engine
