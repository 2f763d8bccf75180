// WindowSettings: the window's size and full-screen mode kept between runs in the save
// folder's settings file (settings.txt, lines "name=value"): window_width, window_height and
// window_fullscreen (0 or 1). Read at start unless the command line says otherwise, written
// when the player closes the window. Values that do not read as a size are ignored.
#pragma once

#include <functional>
#include <string>

#include "engine/platform/Platform.h"

namespace engine {

struct WindowSettings {
    static constexpr const char* kWidth = "window_width";
    static constexpr const char* kHeight = "window_height";
    static constexpr const char* kFullscreen = "window_fullscreen";
    // A kept size is taken only within these sides (pixels).
    static constexpr int kMinSide = 320;
    static constexpr int kMaxSide = 16384;

    // `setting` answers a name with its kept value ("" when unset). The kept size applies
    // unless `sizeGiven`, the kept mode unless `fullscreenGiven` (the command line's word).
    static void apply(const std::function<std::string(const std::string&)>& setting, bool sizeGiven,
                      bool fullscreenGiven, PlatformOptions& options);

    // Writes `state` into the settings file at `path` (made when missing), keeping every other
    // line as it was; the file is replaced whole, so a crash leaves the old one. False with a
    // reason when it cannot be written.
    static bool save(const std::string& path, const WindowState& state, std::string& error);
};

}  // namespace engine
