// LazyLibrary<T>: a process-wide registry of named assets (pictures, sounds). An entry is
// added ready-made or as a generator that makes it on first use, so a run never pays for
// assets it does not show or play. Generators may ask for other entries (composed art), so
// the lock is recursive; one that asks for itself gets null. Each replacement of an entry
// bumps its serial, which caches use to notice new content under an old name.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {

template <class T>
class LazyLibrary {
public:
    using Generator = std::function<T()>;
    // Checks or adjusts a value as it is stored (under its name); may log.
    using Normalize = std::function<void(const std::string& name, T& value)>;
    // True when a generator's result is empty enough to be worth a log line.
    using IsEmpty = std::function<bool(const T&)>;

    LazyLibrary(std::string kind, Normalize normalize = {}, IsEmpty isEmpty = {})
        : kind_(std::move(kind)), normalize_(std::move(normalize)), isEmpty_(std::move(isEmpty)) {}

    void add(const std::string& name, T value) {
        std::lock_guard lock(mutex_);
        if (normalize_) normalize_(name, value);
        Entry& e = entries_[name];
        e.value = std::move(value);
        e.generator = nullptr;
        e.serial = ++nextSerial_;
    }

    void addGenerator(const std::string& name, Generator generator) {
        std::lock_guard lock(mutex_);
        Entry& e = entries_[name];
        e.value = T();
        e.generator = std::move(generator);
        e.serial = ++nextSerial_;
    }

    // The value, made first when it comes from a generator; null for an unknown name. The
    // pointer stays valid until the name is replaced or the library is reset.
    const T* get(const std::string& name) {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(name);
        if (it == entries_.end()) return nullptr;
        if (it->second.generating) {
            Log::error(kind_ + " generator of '" + name + "' asks for itself");
            return nullptr;
        }
        if (it->second.generator) {
            Generator gen = std::move(it->second.generator);
            const uint64_t serial = it->second.serial;
            it->second.generator = nullptr;
            it->second.generating = true;
            T made{};
            try {
                made = gen();
            } catch (const std::exception& ex) {
                Log::error(kind_ + " generator of '" + name + "' failed: " + ex.what());
            }
            // The generator may have replaced or reset entries; look the name up again.
            it = entries_.find(name);
            if (it == entries_.end()) return nullptr;
            it->second.generating = false;
            if (it->second.serial == serial) {
                if (isEmpty_ && isEmpty_(made)) Log::error(kind_ + " generator of '" + name + "' made nothing");
                if (normalize_) normalize_(name, made);
                it->second.value = std::move(made);
            }
        }
        return &it->second.value;
    }

    bool has(const std::string& name) {
        std::lock_guard lock(mutex_);
        return entries_.count(name) > 0;
    }

    uint64_t serial(const std::string& name) {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(name);
        return it == entries_.end() ? 0 : it->second.serial;
    }

    std::vector<std::string> names() {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        out.reserve(entries_.size());
        for (const auto& entry : entries_) out.push_back(entry.first);
        return out;
    }

    void clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    struct Entry {
        T value{};
        Generator generator;  // set until it has run
        bool generating = false;
        uint64_t serial = 0;
    };
    std::string kind_;
    Normalize normalize_;
    IsEmpty isEmpty_;
    std::recursive_mutex mutex_;
    std::map<std::string, Entry> entries_;
    uint64_t nextSerial_ = 0;
};

}  // namespace engine
