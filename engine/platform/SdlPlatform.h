// SdlPlatform: the window back end.
//   - A resizable window (size and full screen from the options; F11 toggles desktop full
//     screen); an accelerated renderer with vsync, else the software one; the 1280 x 720
//     reference area letterboxed into the window.
//   - Refuses to run without a display: SDL would otherwise pick its invisible "offscreen"
//     driver and the game would play in a window nobody can see.
//   - The mouse is pointer 0 (left button; moves count while it is held); SDL's copies of
//     touches as mouse events are ignored, so a touch is never doubled. Fingers are pointers
//     1, 2, ... in the order they land. Positions are reference pixels. The click that
//     gives the window its focus reaches the game too; the mouse's resting place is the
//     UI's hover (the control under it lights up).
//   - Keys go to the world's input by lower-case name ("w", "up", "space", "escape",
//     "return", "backspace", "f11", "1"...); typed text, backspace and return also go to
//     the UI for input fields. Losing focus lets go of every held key and pointer.
//   - Losing the focus or being minimised is the application's pause (World::
//     setApplicationPaused); getting the focus back, restored, ends it.
//   - Sound through SDL_mixer; without a sound device the game runs silent (logged). The
//     device is opened on a thread of its own so that the first frame does not wait for it;
//     the game is silent until it is open (the frame loop installs it as soon as it is).
#pragma once

#include <SDL2/SDL.h>

#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Platform.h"

namespace engine {

class SdlPainter;
class MixerAudioBackend;

class SdlPlatform final : public Platform {
public:
    SdlPlatform();
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool init(const PlatformOptions& options, std::string& error) override;
    bool pollEvents(World& world) override;
    void present(World& world) override;
    bool screenshot(World& world, const std::string& path, std::string& error) override;
    bool isHeadless() const override { return false; }
    std::optional<WindowState> windowState() const override;

    void toggleFullscreen();
    // Null before init().
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The lower-case name the game knows a key by ("" for none).
    static std::string keyName(SDL_Keycode key);

private:
    void shutdown();
    void handle(const SDL_Event& e, World& world);
    void releaseAll(World& world);
    Vec2 fingerPosition(const SDL_TouchFingerEvent& f) const;
    bool drawToTarget(World& world, SDL_Surface*& shot, std::string& error);
    // Installs the sound device once its thread has opened it (or logs why it could not).
    void takeOpenedAudio(bool wait);

    struct OpenedAudio {
        std::unique_ptr<MixerAudioBackend> backend;
        std::string error;
    };
    std::future<OpenedAudio> audioOpening_;

    bool started_ = false;
    bool ownsAudio_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* shotTarget_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    bool quit_ = false;
    // The size the window has when it is not in full screen.
    int windowedW_ = 0, windowedH_ = 0;
    bool focused_ = true;
    bool minimized_ = false;
    bool mouseDown_ = false;
    Vec2 mousePos_;
    Vec2 hoverPos_;  // where the mouse is, held or not (the wheel scrolls what is under it)
    // (touch device, finger) -> pointer id (1, 2, ...)
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    std::map<int, Vec2> fingerPos_;
    std::set<std::string> heldKeys_;
};

}  // namespace engine
