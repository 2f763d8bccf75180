// ImageLibrary: the process-wide registry of named images that sprites, UI images and the
// painters refer to. An image is either added ready-made or registered as a generator that
// draws it on first use (so a headless test run never pays for art it does not show).
// "white" (a small opaque white square) is always there, for plain coloured boxes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

class ImageLibrary {
public:
    using Generator = std::function<Bitmap()>;

    // Adds or replaces the image under `name`.
    static void add(const std::string& name, Bitmap image);
    // Adds or replaces a generator; it runs at the first get() of the name, once.
    static void addGenerator(const std::string& name, Generator generator);
    // The image, drawing it first when it comes from a generator; null for an unknown name
    // (or a generator that asks for itself). The pointer stays valid until the name is
    // replaced or the library is reset.
    static const Bitmap* get(const std::string& name);
    static bool has(const std::string& name);
    // Width and height in pixels ({0, 0} when unknown); draws a generated image first. The
    // UI's preserveAspect reads picture sizes through this.
    static Vec2 size(const std::string& name);
    // Changes each time the entry under `name` is replaced (0: unknown); texture caches use
    // it to notice new content under an old name.
    static uint64_t serial(const std::string& name);
    static std::vector<std::string> names();
    // Forgets every entry but the built-in ones (tests).
    static void reset();
};

}  // namespace engine
