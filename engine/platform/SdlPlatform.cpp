/*
 * Runs the game in an SDL window: init() opens SDL, window, renderer and painter in that order and
 * starts opening the sound device on another thread; shutdown() undoes this in reverse. For a
 * frame, pollEvents() first collects the sound device if it is ready, then passes the waiting
 * events to handle(), which turns them into pointers, keys, hover, text or the world's pause
 * state, and present() draws. Held keys, fingers and the mouse button are remembered so that
 * releaseAll() can let go of them when focus is lost. screenshot() draws the world anew instead of
 * copying what is on screen.
 */
#include "engine/platform/SdlPlatform.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
constexpr uint32_t kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr int kRefW = static_cast<int>(Input::kReferenceWidth);
constexpr int kRefH = static_cast<int>(Input::kReferenceHeight);
}  // namespace

SdlPlatform::SdlPlatform() = default;

SdlPlatform::~SdlPlatform() {
    shutdown();
}

// Works from any stage of init() and when repeated, as each resource is tested and then cleared.
// Children go before what they were made from: painter and texture before the renderer, the
// renderer before the window, SDL itself last.
void SdlPlatform::shutdown() {
    // Waits for the opening thread, so it cannot still be running when SDL shuts down; a device
    // that arrives here is installed and removed again by the next line.
    takeOpenedAudio(true);
    if (ownsAudio_) Audio::setBackend(nullptr);
    ownsAudio_ = false;
    painter_.reset();
    if (shotTarget_) SDL_DestroyTexture(shotTarget_);
    shotTarget_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (started_) SdlRuntime::release(kSubsystems);
    started_ = false;
}

bool SdlPlatform::init(const PlatformOptions& options, std::string& error) {
    shutdown();
    // On Linux desktops a window needs X11 or Wayland. Without either, say so before SDL's
    // drivers are probed (their own complaints would come first otherwise). A driver picked
    // by SDL_VIDEODRIVER (kmsdrm on a console, say) still gets its chance.
#if defined(__linux__) && !defined(__ANDROID__)
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        error = "no display: run with --headless, or under xvfb-run";
        return false;
    }
#endif
    if (!SdlRuntime::acquire(kSubsystems, error)) return false;
    started_ = true;

    // Without a display SDL quietly picks a driver that shows nothing; say so instead.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver's name is known only once the video subsystem runs, so this test comes after
    // acquire(), and a refusal has to give SDL back through shutdown().
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        error = "no display: run with --headless, or under xvfb-run";
        shutdown();
        return false;
    }

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The click that focuses the window is the player's first tap, not a lost one.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int w = options.windowWidth > 0 ? options.windowWidth : kRefW;
    const int h = options.windowHeight > 0 ? options.windowHeight : kRefH;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        // The message is built before shutdown(), since cleaning up may change what SDL_GetError()
        // returns.
        error = std::string("no window: ") + SDL_GetError();
        shutdown();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    windowedW_ = w;
    windowedH_ = h;
    focused_ = true;
    minimized_ = false;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        Log::info(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error = std::string("no renderer: ") + SDL_GetError();
        shutdown();
        return false;
    }
    // From here SDL scales and letterboxes drawing into the window and reports mouse events in
    // reference pixels, which handle() relies on when it passes them on unconverted.
    SDL_RenderSetLogicalSize(renderer_, kRefW, kRefH);
    painter_ = std::make_unique<SdlPainter>(renderer_);

    // The task captures nothing and hands backend and error over through the future, so the thread
    // never touches this object; takeOpenedAudio() installs the result later.
    audioOpening_ = std::async(std::launch::async, [] {
        OpenedAudio opened;
        opened.backend = MixerAudioBackend::open(opened.error);
        return opened;
    });
    return true;
}

// With wait false it only looks, and returns at once if the thread is still busy; with wait true
// it blocks until the result is there.
void SdlPlatform::takeOpenedAudio(bool wait) {
    // get() below leaves the future invalid, so a result is handled once and later calls end here.
    if (!audioOpening_.valid()) return;
    if (!wait && audioOpening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    OpenedAudio opened = audioOpening_.get();
    if (opened.backend) {
        Audio::setBackend(std::move(opened.backend));
        ownsAudio_ = true;
    } else {
        Log::error(opened.error + "; the game runs silent");
    }
}

std::optional<WindowState> SdlPlatform::windowState() const {
    if (!window_) return std::nullopt;
    WindowState s;
    // The tracked windowed size, not the current one: a 1000 x 600 window put into full screen
    // still reports 1000 x 600.
    s.width = windowedW_;
    s.height = windowedH_;
    s.fullscreen = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_FULLSCREEN)) != 0;
    return s;
}

void SdlPlatform::toggleFullscreen() {
    if (!window_) return;
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // The size to come back to (and to keep for the next start) is the one of now.
    if (!full) SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Named keys come first, then letters, digits and function keys, and SDL's own name in lower case
// for the rest. A key SDL has no name for gives an empty string, which handle() skips.
std::string SdlPlatform::keyName(SDL_Keycode key) {
    struct Named {
        SDL_Keycode key;
        const char* name;
    };
    static const Named kNames[] = {
        {SDLK_UP, "up"},         {SDLK_DOWN, "down"},       {SDLK_LEFT, "left"},
        {SDLK_RIGHT, "right"},   {SDLK_SPACE, "space"},     {SDLK_ESCAPE, "escape"},
        {SDLK_RETURN, "return"}, {SDLK_KP_ENTER, "return"}, {SDLK_BACKSPACE, "backspace"},
        {SDLK_TAB, "tab"},       {SDLK_DELETE, "delete"},   {SDLK_AC_BACK, "back"},
    };
    for (const Named& n : kNames)
        if (n.key == key) return n.name;
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return std::string(1, static_cast<char>(key));
    // Appended rather than "f" + temporary, which GCC 12 at -O3 takes for an overlapping copy.
    if (key >= SDLK_F1 && key <= SDLK_F12) return std::string(1, 'f').append(std::to_string(key - SDLK_F1 + 1));
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

Vec2 SdlPlatform::fingerPosition(const SDL_TouchFingerEvent& f) const {
    // SDL's renderer already maps touches on its own window through the letterbox and
    // normalises them to the reference area (measured on SDL 2.26).
    if (f.windowID == SDL_GetWindowID(window_)) return {f.x * Input::kReferenceWidth, f.y * Input::kReferenceHeight};
    // A touch not tied to the window is normalised to the window: map it ourselves.
    int ww = 0, wh = 0;
    // Example: in a 1600 x 1200 window the scale is 1.25 and the bars are 150 high, so a touch at
    // (0.5, 0.5) is window point (800, 600) and becomes (640, 360).
    SDL_GetWindowSize(window_, &ww, &wh);
    float lx = 0, ly = 0;
    SDL_RenderWindowToLogical(renderer_, static_cast<int>(f.x * static_cast<float>(ww)),
                              static_cast<int>(f.y * static_cast<float>(wh)), &lx, &ly);
    return {lx, ly};
}

// Ends the held pointers and keys for the world and forgets them. The cleared records matter
// afterwards too: when a finger or button that is still down moves or lifts, handle() no longer
// finds it held and sends no second Up.
void SdlPlatform::releaseAll(World& world) {
    Input& in = world.input();
    if (mouseDown_) in.pushPointer({0, PointerPhase::Up, mousePos_});
    mouseDown_ = false;
    for (const auto& [id, pos] : fingerPos_) in.pushPointer({id, PointerPhase::Up, pos});
    fingers_.clear();
    fingerPos_.clear();
    for (const std::string& k : heldKeys_) in.pushKeyUp(k);
    heldKeys_.clear();
}

void SdlPlatform::handle(const SDL_Event& e, World& world) {
    Input& in = world.input();
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    releaseAll(world);
                    focused_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    minimized_ = false;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Full-screen and maximised sizes are passed over. A window dragged to 1000 x
                    // 600 is recorded; the size event from going full screen is not, so 1000 x 600
                    // survives.
                    if ((SDL_GetWindowFlags(window_) &
                         (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_FULLSCREEN)) == 0) {
                        windowedW_ = e.window.data1;
                        windowedH_ = e.window.data2;
                    }
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    world.ui().setHover(std::nullopt);
                    break;
                default:
                    break;
            }
            // Worked out afresh from both flags after a window event: regaining focus while still
            // minimised stays paused.
            world.setApplicationPaused(!focused_ || minimized_);
            break;
        case SDL_KEYDOWN: {
            const std::string name = keyName(e.key.keysym.sym);
            if (name.empty()) break;
            // Auto-repeat does not reach the input as new presses; the name is remembered so that
            // releaseAll() can lift the key.
            if (!e.key.repeat) {
                heldKeys_.insert(name);
                in.pushKeyDown(name);
                if (name == "f11") toggleFullscreen();
            }
            // Held backspace keeps deleting, as in any text field.
            if (name == "backspace" || name == "return") world.ui().keyPressed(name);
            break;
        }
        case SDL_KEYUP: {
            const std::string name = keyName(e.key.keysym.sym);
            if (name.empty()) break;
            heldKeys_.erase(name);
            in.pushKeyUp(name);
            break;
        }
        case SDL_TEXTINPUT:
            world.ui().typeText(e.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            mousePos_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            hoverPos_ = mousePos_;
            world.ui().setHover(hoverPos_);
            in.pushPointer({0, PointerPhase::Down, mousePos_});
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports its direction reversed, so the sign is turned back: preciseY
            // 1 becomes -1. preciseY keeps the fractions of fine wheels and touchpads.
            const float notches = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f);
            if (notches != 0) in.pushWheel(hoverPos_, notches);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            hoverPos_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            world.ui().setHover(hoverPos_);
            if (!mouseDown_) break;
            mousePos_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            in.pushPointer({0, PointerPhase::Move, mousePos_});
            break;
        case SDL_MOUSEBUTTONUP:
            // The mouseDown_ test drops a release whose Up was already sent by releaseAll(), or
            // whose press never came here.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            mousePos_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            in.pushPointer({0, PointerPhase::Up, mousePos_});
            break;
        case SDL_FINGERDOWN: {
            const auto key = std::make_pair(e.tfinger.touchId, e.tfinger.fingerId);
            // A second Down for a tracked finger would take another id, and the first id would
            // never get its Up.
            if (fingers_.count(key)) break;
            // Takes the lowest free id: with 1 and 2 down and 1 lifted, the next finger is 1
            // again, while 2 keeps its id.
            int id = 1;
            while (fingerPos_.count(id)) ++id;
            fingers_[key] = id;
            fingerPos_[id] = fingerPosition(e.tfinger);
            in.pushPointer({id, PointerPhase::Down, fingerPos_[id]});
            break;
        }
        case SDL_FINGERMOTION: {
            auto it = fingers_.find(std::make_pair(e.tfinger.touchId, e.tfinger.fingerId));
            if (it == fingers_.end()) break;
            fingerPos_[it->second] = fingerPosition(e.tfinger);
            in.pushPointer({it->second, PointerPhase::Move, fingerPos_[it->second]});
            break;
        }
        case SDL_FINGERUP: {
            auto it = fingers_.find(std::make_pair(e.tfinger.touchId, e.tfinger.fingerId));
            if (it == fingers_.end()) break;
            const int id = it->second;
            in.pushPointer({id, PointerPhase::Up, fingerPosition(e.tfinger)});
            // Both maps drop the finger together: a leftover in fingerPos_ would keep the id
            // taken, and one in fingers_ would make its next Down look like a repeat.
            fingerPos_.erase(id);
            fingers_.erase(it);
            break;
        }
        default:
            break;
    }
}

bool SdlPlatform::pollEvents(World& world) {
    takeOpenedAudio(false);
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, world);
    return !quit_;
}

void SdlPlatform::present(World& world) {
    if (!painter_) return;
    painter_->beginFrame();
    WorldRenderer::draw(world, *painter_);
    SDL_RenderPresent(renderer_);
}

// Draws into a reference-sized texture, so the shot does not depend on the window's size, and
// reads it back. False has two meanings: with error empty there is no usable render target and the
// caller may try another way; with text, the read failed. shot can be set even on false and
// belongs to the caller.
bool SdlPlatform::drawToTarget(World& world, SDL_Surface*& shot, std::string& error) {
    if (!shotTarget_)
        shotTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kRefW, kRefH);
    if (!shotTarget_ || SDL_SetRenderTarget(renderer_, shotTarget_) != 0) return false;
    painter_->beginFrame();
    WorldRenderer::draw(world, *painter_);
    shot = SDL_CreateRGBSurfaceWithFormat(0, kRefW, kRefH, 24, SDL_PIXELFORMAT_RGB24);
    const bool read =
        shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
    if (!read) error = std::string("screenshot: cannot read the frame: ") + SDL_GetError();
    // Done on success and failure alike, or the next present() would draw into the texture instead
    // of the window.
    SDL_SetRenderTarget(renderer_, nullptr);
    painter_->beginFrame();
    return read;
}

bool SdlPlatform::screenshot(World& world, const std::string& path, std::string& error) {
    if (!painter_) {
        error = "screenshot: the window is not open";
        return false;
    }
    SDL_Surface* shot = nullptr;
    if (!drawToTarget(world, shot, error)) {
        if (shot) SDL_FreeSurface(shot);
        if (!error.empty()) return false;
        // No render targets: read the reference area back from the window and scale it.
        painter_->beginFrame();
        WorldRenderer::draw(world, *painter_);
        // The letterboxed reference area in output pixels.
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        // The smaller ratio fits the whole area. For a 1600 x 1200 output it is min(1.25, 1.67) =
        // 1.25, so the area is 1600 x 900 at (0, 150).
        const float k = std::min(static_cast<float>(ow) / kRefW, static_cast<float>(oh) / kRefH);
        const int vw = std::max(1, static_cast<int>(kRefW * k)), vh = std::max(1, static_cast<int>(kRefH * k));
        const SDL_Rect area{(ow - vw) / 2, (oh - vh) / 2, vw, vh};
        SDL_Surface* raw = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_RGB24);
        shot = SDL_CreateRGBSurfaceWithFormat(0, kRefW, kRefH, 24, SDL_PIXELFORMAT_RGB24);
        // area is in output pixels, so the logical scaling is switched off for the read and put
        // back right after, since drawing and mouse positions depend on it.
        SDL_RenderSetLogicalSize(renderer_, 0, 0);
        const bool ok = raw && shot &&
                        SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGB24, raw->pixels, raw->pitch) == 0 &&
                        SDL_BlitScaled(raw, nullptr, shot, nullptr) == 0;
        SDL_RenderSetLogicalSize(renderer_, kRefW, kRefH);
        if (raw) SDL_FreeSurface(raw);
        if (!ok) {
            error = std::string("screenshot: cannot read the frame: ") + SDL_GetError();
            if (shot) SDL_FreeSurface(shot);
            return false;
        }
    }
    const bool saved = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!saved) error = "screenshot: cannot write " + path + ": " + IMG_GetError();
    SDL_FreeSurface(shot);
    return saved;
}

}  // namespace engine
