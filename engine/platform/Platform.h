// Platform: a back end that shows a world and feeds it the player's input.
//   sdl      - a resizable window (1280 x 720 reference, letterboxed), mouse, multi-touch,
//              keyboard, sound through SDL_mixer.
//   headless - no window, no audio device; frames are stepped by the caller; screenshots are
//              drawn by the software renderer into PNG files.
// Both draw through the same Painter code (engine/render/WorldRenderer).
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

class World;

// A window's size and mode as the player left them (restored at the next start).
struct WindowState {
    int width = 1280;  // the windowed size, also while in full screen
    int height = 720;
    bool fullscreen = false;
};

struct PlatformOptions {
    bool headless = false;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    std::string title = "Lastline";
};

class Platform {
public:
    virtual ~Platform() = default;
    // Opens the window / renderer / audio. On failure returns false with a one-line reason.
    virtual bool init(const PlatformOptions& options, std::string& error) = 0;
    // Moves pending window and input events into the world's input. False: the player closed
    // the window (or the system asked the game to quit).
    virtual bool pollEvents(World& world) = 0;
    // Draws the world's current frame and shows it (nothing for headless).
    virtual void present(World& world) = 0;
    // Draws the current frame into a PNG file.
    virtual bool screenshot(World& world, const std::string& path, std::string& error) = 0;
    virtual bool isHeadless() const = 0;
    // The window's size and mode now; none without a window.
    virtual std::optional<WindowState> windowState() const { return std::nullopt; }
};

// Makes the back end for the options (sdl or headless).
std::unique_ptr<Platform> makePlatform(const PlatformOptions& options);

}  // namespace engine
