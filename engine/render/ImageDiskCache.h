// ImageDiskCache: big drawn pictures (backdrops, fight backgrounds) kept on disk between runs,
// so that a start does not draw again what the last run of the same build drew. The game
// opens it in a folder named after its build (art drawn by another build is never read);
// folders of other builds beside it are removed when it opens. Closed (the default: tests,
// headless runs) it reads and writes nothing.
//
// A file is the picture's name made safe for a path, holding a small header (magic, width,
// height) and the raw pixels. A file that is short, too big or unreadable counts as absent
// and is drawn and written again; writes go to a temporary file renamed into place, so a
// run that stops halfway leaves no half picture under the real name.
#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

class ImageDiskCache {
public:
    // Pictures smaller than this many pixels draw faster than they read: not kept.
    static constexpr long kMinPixels = 256L * 256L;
    static constexpr int kMaxSide = 8192;

    // Keeps pictures in `parent`/`build` from now on (both made when missing); every other
    // folder in `parent` whose name starts with `prefix` goes. False when the folder cannot
    // be made (the cache stays closed).
    static bool open(const std::string& parent, const std::string& build, const std::string& prefix);
    static void close();
    static bool isOpen();

    // The kept picture under `name`; false when closed or none is kept (or it is damaged).
    static bool load(const std::string& name, Bitmap& out);
    // Keeps `image` under `name` when open and it is big enough; failures are logged once.
    static void store(const std::string& name, const Bitmap& image);

    // The file name a picture's name is kept under: letters, digits, '_' and '-' stay, every
    // other byte becomes "%XX", so no name can leave the folder.
    static std::string fileName(const std::string& name);
};

}  // namespace engine
