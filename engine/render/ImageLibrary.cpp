#include "engine/render/ImageLibrary.h"

#include <exception>
#include <map>
#include <mutex>

#include "engine/Log.h"

namespace engine {

namespace {
struct Entry {
    Bitmap image;
    ImageLibrary::Generator generator;  // set until it has run
    bool generating = false;
    uint64_t serial = 0;
};

// Generators may ask for other images (composed art), so the lock is recursive.
struct Registry {
    std::recursive_mutex mutex;
    std::map<std::string, Entry> entries;
    uint64_t nextSerial = 0;

    Registry() { addBuiltIns(); }
    void addBuiltIns() {
        Entry e;
        e.image = Bitmap(4, 4, Pixel{255, 255, 255, 255});
        e.serial = ++nextSerial;
        entries["white"] = std::move(e);
    }
};

Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

void ImageLibrary::add(const std::string& name, Bitmap image) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    Entry& e = r.entries[name];
    e.image = std::move(image);
    e.generator = nullptr;
    e.serial = ++r.nextSerial;
}

void ImageLibrary::addGenerator(const std::string& name, Generator generator) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    Entry& e = r.entries[name];
    e.image = Bitmap();
    e.generator = std::move(generator);
    e.serial = ++r.nextSerial;
}

const Bitmap* ImageLibrary::get(const std::string& name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.entries.find(name);
    if (it == r.entries.end()) return nullptr;
    if (it->second.generating) {
        Log::error("image generator of '" + name + "' asks for itself");
        return nullptr;
    }
    if (it->second.generator) {
        Generator gen = std::move(it->second.generator);
        const uint64_t serial = it->second.serial;
        it->second.generator = nullptr;
        it->second.generating = true;
        Bitmap made;
        try {
            made = gen();
        } catch (const std::exception& ex) {
            Log::error("image generator of '" + name + "' failed: " + ex.what());
        }
        // The generator may have replaced or reset entries; look the name up again.
        it = r.entries.find(name);
        if (it == r.entries.end()) return nullptr;
        it->second.generating = false;
        if (it->second.serial == serial) {
            if (made.empty()) Log::error("image generator of '" + name + "' drew nothing");
            it->second.image = std::move(made);
        }
    }
    return &it->second.image;
}

bool ImageLibrary::has(const std::string& name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.entries.count(name) > 0;
}

Vec2 ImageLibrary::size(const std::string& name) {
    const Bitmap* b = get(name);
    return b ? Vec2{static_cast<float>(b->width()), static_cast<float>(b->height())} : Vec2{};
}

uint64_t ImageLibrary::serial(const std::string& name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.entries.find(name);
    return it == r.entries.end() ? 0 : it->second.serial;
}

std::vector<std::string> ImageLibrary::names() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> out;
    out.reserve(r.entries.size());
    for (const auto& [name, e] : r.entries) out.push_back(name);
    return out;
}

void ImageLibrary::reset() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.entries.clear();
    r.addBuiltIns();
}

}  // namespace engine
