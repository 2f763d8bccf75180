/*
 * Forwards every call to one LazyLibrary of clips shared by the whole process. normalizeClip is
 * handed to that library so that a malformed clip becomes a silent or shortened one instead of
 * reaching playback code.
 */
#include "engine/audio/SoundLibrary.h"

#include "engine/Log.h"
#include "engine/core/LazyLibrary.h"

namespace engine {

namespace {
// Every stored clip carries its name, one or two channels, and whole stereo frames.
void normalizeClip(const std::string& name, SoundClip& clip) {
    clip.name = name;
    if (clip.channels != 1 && clip.channels != 2) {
        Log::error("sound '" + name + "' has " + std::to_string(clip.channels) + " channels; kept silent");
        clip.channels = 1;
        clip.samples.clear();
    }
    // A stray last value would be half a frame: 5 stereo values become 4, which is two whole
    // frames.
    if (clip.channels == 2 && clip.samples.size() % 2 != 0) clip.samples.pop_back();
}

// The static is built on first use, so sounds can be registered even during another file's static
// initialisation.
LazyLibrary<SoundClip>& library() {
    static LazyLibrary<SoundClip> lib("sound", normalizeClip);
    return lib;
}
}  // namespace

void SoundLibrary::add(const std::string& name, SoundClip clip) {
    library().add(name, std::move(clip));
}
void SoundLibrary::addGenerator(const std::string& name, Generator generator) {
    library().addGenerator(name, std::move(generator));
}
const SoundClip* SoundLibrary::get(const std::string& name) {
    return library().get(name);
}
bool SoundLibrary::has(const std::string& name) {
    return library().has(name);
}
uint64_t SoundLibrary::serial(const std::string& name) {
    return library().serial(name);
}
std::vector<std::string> SoundLibrary::names() {
    return library().names();
}
void SoundLibrary::reset() {
    library().clear();
}

}  // namespace engine
