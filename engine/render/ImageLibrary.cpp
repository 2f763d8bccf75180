/*
 * Passes named image requests on to one LazyLibrary shared by the whole process. addGenerator puts
 * the disk cache in front of the drawing code: load first, draw on a miss, then store.
 */
#include "engine/render/ImageLibrary.h"

#include "engine/core/LazyLibrary.h"
#include "engine/render/ImageDiskCache.h"

namespace engine {

namespace {
LazyLibrary<Bitmap>& library() {
    static LazyLibrary<Bitmap> lib("image", {}, [](const Bitmap& b) { return b.empty(); });
    // Runs once, just after lib is built. It uses lib directly because ImageLibrary::add would
    // enter library() again while this static is still being initialised.
    static const bool builtIns = [] {
        lib.add("white", Bitmap(4, 4, Pixel{255, 255, 255, 255}));
        return true;
    }();
    (void)builtIns;
    return lib;
}
}  // namespace

void ImageLibrary::add(const std::string& name, Bitmap image) {
    library().add(name, std::move(image));
}
void ImageLibrary::addGenerator(const std::string& name, Generator generator) {
    // A picture the disk cache holds (from an earlier run of this build) is read, not drawn.
    library().addGenerator(name, [name, draw = std::move(generator)] {
        Bitmap kept;
        if (ImageDiskCache::load(name, kept)) return kept;
        // A generator without a function yields an empty bitmap; calling it would throw.
        Bitmap drawn = draw ? draw() : Bitmap();
        ImageDiskCache::store(name, drawn);
        return drawn;
    });
}
const Bitmap* ImageLibrary::get(const std::string& name) {
    return library().get(name);
}
bool ImageLibrary::has(const std::string& name) {
    return library().has(name);
}

Vec2 ImageLibrary::size(const std::string& name) {
    const Bitmap* b = get(name);
    return b ? Vec2{static_cast<float>(b->width()), static_cast<float>(b->height())} : Vec2{};
}

uint64_t ImageLibrary::serial(const std::string& name) {
    return library().serial(name);
}
std::vector<std::string> ImageLibrary::names() {
    return library().names();
}

void ImageLibrary::reset() {
    library().clear();
    // The initialiser in library() does not run a second time, so the built-in image is put back
    // here.
    library().add("white", Bitmap(4, 4, Pixel{255, 255, 255, 255}));
}

}  // namespace engine
