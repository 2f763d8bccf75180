#include "engine/audio/SoundLibrary.h"

#include <exception>
#include <map>
#include <mutex>

#include "engine/Log.h"

namespace engine {

namespace {
struct Entry {
    SoundClip clip;
    SoundLibrary::Generator generator;  // set until it has run
    bool generating = false;
    uint64_t serial = 0;
};

struct Registry {
    std::recursive_mutex mutex;  // generators may mix other registered sounds
    std::map<std::string, Entry> entries;
    uint64_t nextSerial = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

void SoundLibrary::add(const std::string& name, SoundClip clip) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    Entry& e = r.entries[name];
    clip.name = name;
    if (clip.channels != 1 && clip.channels != 2) {
        Log::error("sound '" + name + "' has " + std::to_string(clip.channels) + " channels; kept silent");
        clip.channels = 1;
        clip.samples.clear();
    }
    // A stereo clip holds whole frames only.
    if (clip.channels == 2 && clip.samples.size() % 2 != 0) clip.samples.pop_back();
    e.clip = std::move(clip);
    e.generator = nullptr;
    e.serial = ++r.nextSerial;
}

void SoundLibrary::addGenerator(const std::string& name, Generator generator) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    Entry& e = r.entries[name];
    e.clip = SoundClip{name, 1, {}};
    e.generator = std::move(generator);
    e.serial = ++r.nextSerial;
}

const SoundClip* SoundLibrary::get(const std::string& name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.entries.find(name);
    if (it == r.entries.end()) return nullptr;
    if (it->second.generating) {
        Log::error("sound generator of '" + name + "' asks for itself");
        return nullptr;
    }
    if (it->second.generator) {
        Generator gen = std::move(it->second.generator);
        const uint64_t serial = it->second.serial;
        it->second.generator = nullptr;
        it->second.generating = true;
        SoundClip made;
        try {
            made = gen();
        } catch (const std::exception& ex) {
            Log::error("sound generator of '" + name + "' failed: " + ex.what());
        }
        it = r.entries.find(name);
        if (it == r.entries.end()) return nullptr;
        it->second.generating = false;
        if (it->second.serial == serial) {
            // Same checks as add(), keeping the serial the caches already know.
            add(name, std::move(made));
            it = r.entries.find(name);
            it->second.serial = serial;
        }
    }
    return &it->second.clip;
}

bool SoundLibrary::has(const std::string& name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.entries.count(name) > 0;
}

uint64_t SoundLibrary::serial(const std::string& name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.entries.find(name);
    return it == r.entries.end() ? 0 : it->second.serial;
}

std::vector<std::string> SoundLibrary::names() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> out;
    for (const auto& [name, e] : r.entries) out.push_back(name);
    return out;
}

void SoundLibrary::reset() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.entries.clear();
}

}  // namespace engine
