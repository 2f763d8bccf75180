// The back ends: which one makePlatform picks, the window back end's refusal to run
// without a display, and the names it gives keys.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <SDL2/SDL_image.h>

#include "engine/core/World.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied into a string before setenv runs, since the pointer from getenv may
    // not survive the change. The name is kept as a pointer, so it must outlive this object; the
    // tests pass literals.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // An empty optional means the variable did not exist, which differs from being set to an
        // empty string, so it is removed again.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PlatformTest, MakePlatformPicksTheBackEnd) {
    PlatformOptions options;
    options.headless = true;
    EXPECT_TRUE(makePlatform(options)->isHeadless());
    // The window back end is just constructed here, not initialised, so this half needs no
    // display.
    options.headless = false;
    EXPECT_FALSE(makePlatform(options)->isHeadless());
}

TEST(PlatformTest, WindowRefusesToRunWithoutADisplay) {
    // Both are SDL drivers that can start with no screen at all, so SDL's own success cannot be
    // taken as proof of a display.
    for (const char* driver : {"dummy", "offscreen"}) {
        SCOPED_TRACE(driver);
        // Declared before the platform, so it is destroyed after it and the driver name stays in
        // place through the platform's own cleanup.
        ScopedEnv env("SDL_VIDEODRIVER", driver);
        SdlPlatform platform;
        std::string error;
        EXPECT_FALSE(platform.init({}, error));
        EXPECT_EQ(error, "no display: run with --headless, or under xvfb-run");
        // SDL_WasInit returns the flags of the subsystems that are running, so 0 means video is
        // off.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "a refused start leaves SDL as it found it";
    }
}

TEST(PlatformTest, HeadlessNeedsNoVideoDriver) {
    // SDL could not start video under this name, so a hidden attempt to do so would make init
    // fail.
    ScopedEnv env("SDL_VIDEODRIVER", "no-such-driver");
    HeadlessPlatform platform;
    std::string error;
    ASSERT_TRUE(platform.init({}, error)) << error;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    ASSERT_NE(platform.surface(), nullptr);
    EXPECT_EQ(platform.surface()->w, 1280);
    EXPECT_EQ(platform.surface()->h, 720);
}

TEST(PlatformTest, KeysHaveLowerCaseNames) {
    // Main Enter and keypad Enter share the name "return", so code that asks for that key need not
    // tell them apart.
    const struct {
        SDL_Keycode key;
        const char* name;
    } cases[] = {{SDLK_w, "w"},
                 {SDLK_a, "a"},
                 {SDLK_UP, "up"},
                 {SDLK_LEFT, "left"},
                 {SDLK_SPACE, "space"},
                 {SDLK_r, "r"},
                 {SDLK_ESCAPE, "escape"},
                 {SDLK_RETURN, "return"},
                 {SDLK_KP_ENTER, "return"},
                 {SDLK_BACKSPACE, "backspace"},
                 {SDLK_F11, "f11"},
                 {SDLK_1, "1"},
                 {SDLK_9, "9"},
                 {SDLK_TAB, "tab"}};
    for (const auto& c : cases) EXPECT_EQ(SdlPlatform::keyName(c.key), c.name);
}

// The X and D-Bus libraries behind a real window keep allocations of their own (some in
// modules they unload again, which no suppression can name): the leak check looks away while
// a window test runs. The rest of the suite is checked in full.
struct LeakCheckPause {
#if defined(__SANITIZE_ADDRESS__)
    // Disabling and enabling must be paired on the same thread; allocations made in between are
    // left out of the leak report.
    LeakCheckPause() {
        __lsan_disable();
    }
    ~LeakCheckPause() {
        __lsan_enable();
    }
#endif
};

// A real window, run on request where there is a display (scripts/test runs them so):
//   LASTLINE_WINDOW_TESTS=1 xvfb-run -a engine_tests --gtest_filter='SdlWindowTest.*'
// Skipped otherwise.
class SdlWindowTest : public ::testing::Test {
protected:
    // The first member is built before the platform and destroyed after it, so the pause also
    // spans the platform's cleanup.
    LeakCheckPause pause_;
    void SetUp() override {
        if (!std::getenv("LASTLINE_WINDOW_TESTS") || !std::getenv("DISPLAY"))
            GTEST_SKIP() << "window tests not asked for";
        // The driver must be chosen before init reads it. The optional delays the change until the
        // test is known to run, and the value is put back after the platform is gone.
        env_.emplace("SDL_VIDEODRIVER", "x11");
        PlatformOptions options;
        options.windowWidth = 1600;  // wider than 16:9: bars of 160 pixels left and right
        options.windowHeight = 720;
        std::string error;
        // A freshly started X server sometimes turns the first client away; ask once more.
        if (!platform.init(options, error)) {
            SDL_Delay(300);
            if (!platform.init(options, error)) GTEST_SKIP() << error;
        }
        window = platform.window();
        SDL_Event e;
        // Opening a window queues events of its own; they are emptied out so that tests begin with
        // just what they push.
        while (SDL_PollEvent(&e)) {
        }
    }
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on failure.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
    SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.windowID = window ? SDL_GetWindowID(window) : 0;
        return e;
    }
    // Mouse positions are in window pixels, bars included. Passing SDL_TOUCH_MOUSEID as which
    // marks the event as one SDL made from a touch.
    SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.windowID = window ? SDL_GetWindowID(window) : 0;
        return e;
    }
    // The order matters: pushed events are polled into the world's input, beginFrame starts the
    // frame, and the pointer events are then taken. It expects polling to report true, so a quit
    // event cannot go through it.
    std::vector<PointerEvent> frame() {
        EXPECT_TRUE(platform.pollEvents(world));
        world.input().beginFrame();
        return world.input().takePointerEvents();
    }
    std::optional<ScopedEnv> env_;
    SdlPlatform platform;
    SDL_Window* window = nullptr;
    World world;
};

TEST_F(SdlWindowTest, PointersArriveInReferencePixels) {
    push(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    push(finger(SDL_FINGERDOWN, 78, 0.2f, 0.25f));  // 320 px in the window, 160 in the picture
    push(mouse(SDL_MOUSEBUTTONDOWN, 960, 360));
    push(mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID));
    const std::vector<PointerEvent> events = frame();
    ASSERT_EQ(events.size(), 3u) << "the mouse copy of a touch is ignored";
    // SDL's finger ids 77 and 78 are mapped to small ids counted from 1, and the mouse has id 0.
    EXPECT_EQ(events[0].id, 1);
    EXPECT_NEAR(events[0].position.x, 640, 1);
    EXPECT_NEAR(events[0].position.y, 360, 1);
    EXPECT_EQ(events[1].id, 2);
    EXPECT_NEAR(events[1].position.x, 160, 1);
    EXPECT_NEAR(events[1].position.y, 180, 1);
    EXPECT_EQ(events[2].id, 0);
    // 960 in the window less the left bar of 160 gives 800.
    EXPECT_NEAR(events[2].position.x, 800, 1);

    // The lift and the new touch arrive in one frame, so id 1 must be freed while the queue is
    // still being read. Finger 78 is still down and holds id 2.
    push(finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
    push(finger(SDL_FINGERDOWN, 79, 0.5f, 0.5f));
    const std::vector<PointerEvent> next = frame();
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0].phase, PointerPhase::Up);
    EXPECT_EQ(next[1].id, 1) << "a lifted finger's id is free again";
}

TEST_F(SdlWindowTest, KeysTextAndQuit) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_w;
    push(key);
    frame();
    EXPECT_TRUE(world.input().getKey("w"));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    focus.window.windowID = SDL_GetWindowID(window);
    push(focus);
    frame();
    EXPECT_FALSE(world.input().getKey("w")) << "losing focus lets go of held keys";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    // Polled directly, because false is the expected answer here: it is how the platform reports
    // that the program should end.
    EXPECT_FALSE(platform.pollEvents(world));
}

TEST_F(SdlWindowTest, ScreenshotIsTheReferencePicture) {
    GameObject& box = world.createObject("box");
    auto& sprite = box.addComponent<SpriteRenderer>();
    sprite.image = "white";
    sprite.color = Color::red();
    // With no camera in the world the default view applies, at 72 pixels a unit, so the box is a
    // 144 pixel square around the centre that is sampled below.
    sprite.size = {2, 2};
    platform.present(world);
    const std::string path = ::testing::TempDir() + "/lastline_window_shot.png";
    std::string error;
    ASSERT_TRUE(platform.screenshot(world, path, error)) << error;
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    // The window is 1600 wide, so a width of 1280 shows that the side bars are not part of the
    // picture.
    EXPECT_EQ(png->w, 1280);
    EXPECT_EQ(png->h, 720);
    Uint8 r = 0, g = 0, b = 0;
    // Rows are stepped by pitch and not by width, as a surface may pad its rows.
    const auto* row = static_cast<const Uint8*>(png->pixels) + 360 * png->pitch;
    Uint32 v = 0;
    // The pixel may take fewer than four bytes, so just that many are copied into a zeroed value,
    // which SDL_GetRGB then reads by the surface's format.
    std::memcpy(&v, row + 640 * png->format->BytesPerPixel, png->format->BytesPerPixel);
    SDL_GetRGB(v, png->format, &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    SDL_FreeSurface(png);
    // Drawing once more checks that taking a screenshot leaves the window usable.
    platform.present(world);
}

}  // namespace
