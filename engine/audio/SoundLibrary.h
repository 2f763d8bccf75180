// SoundLibrary: the process-wide registry of named sounds, like the ImageLibrary: a clip is
// added ready-made or as a generator that synthesises it on first use. Headless runs that
// only count plays never synthesise anything.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"

namespace engine {

class SoundLibrary {
public:
    using Generator = std::function<SoundClip()>;

    // Adds or replaces the clip under `name` (the clip takes that name).
    static void add(const std::string& name, SoundClip clip);
    static void addGenerator(const std::string& name, Generator generator);
    // The clip, synthesising it first when it comes from a generator; null when unknown.
    // The pointer stays valid until the name is replaced or the library is reset.
    static const SoundClip* get(const std::string& name);
    static bool has(const std::string& name);
    // Changes each time the entry under `name` is replaced (0: unknown).
    static uint64_t serial(const std::string& name);
    static std::vector<std::string> names();
    // Forgets every entry (tests).
    static void reset();
};

}  // namespace engine
